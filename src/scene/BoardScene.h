#pragma once
// The board's part of the game scene: the board controller on the board canvas with its item and
// animation parents, the release marker, walls and floor, the HUD counters, the ball refill
// countdown, the coin-gain animation and the menu button; and the object that reads touches.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scene {

// Board units of the layout (reference screen 1080 x 1920, origin at its centre).
struct BoardLayout {
  static constexpr float RELEASE_Y = 560;
  static constexpr float HUD_Y = 900;
  static constexpr float HALF_WIDTH = 540;
  static constexpr float HALF_HEIGHT = 960;
  static constexpr float WALL_THICKNESS = 60;
  static constexpr float FLOOR_Y = -1010;
};

// Registers the board templates and fills `boardCanvas` (a root canvas matching the screen
// height, so that its units are board units) with the board.
void BuildBoard(engine::Scene& scene, engine::GameObject& boardCanvas);

}  // namespace scene
