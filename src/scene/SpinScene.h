#pragma once
// The surface spin over the board (the floating button and its path) and the prize wheel panel.
namespace engine {
class GameObject;
}

namespace scene {

void BuildSurfaceSpin(engine::GameObject& board);
void BuildSpinPanel(engine::GameObject& panel);

}  // namespace scene
