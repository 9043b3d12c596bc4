#pragma once
// The board's pots: four bottom pots across the foot of the board, each with its skill label, and
// the moving pot that slides between its start and its end marker above them.
namespace engine {
class GameObject;
}

namespace scene {

struct PotLayout {
  static constexpr float BOTTOM_Y = -850;
  static constexpr float PITCH = 252;   // bottom pots at -378, -126, 126, 378
  static constexpr float LABEL_Y = 85;  // above the rim, from the pot's centre
  static constexpr float MOVE_Y = -672;
  static constexpr float MOVE_START_X = -400;
  static constexpr float MOVE_END_X = 400;
  static constexpr float MOVE_SPEED = 300;
};

// Adds the pots to the board (board units), in drawing order where it is called.
void BuildPots(engine::GameObject& board);

}  // namespace scene
