#pragma once
namespace engine {
class GameObject;
}

namespace scene {
// The AD skill widget at the top right of the board: the offer view with its ring, the in-use
// view with its countdown and circling point, the tip image and the use button over them.
void BuildAdSkillWidget(engine::GameObject& board);
}  // namespace scene
