#pragma once
// The slot machine above the board: cabinet, three reels of twelve symbols seen through their
// windows, the blinking light and the theme light, the reward-list button and the queued re-spins
// bubble.
namespace engine {
class GameObject;
}

namespace scene {

void BuildSlots(engine::GameObject& board);

}  // namespace scene
