#pragma once
// Reads the pointer once per frame and drops a ball where the board was touched, unless a panel
// is open, the user interface took the press, or the press lies beside the board.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class GameSceneController : public engine::Component {
 public:
  // The object that carries this controller.
  static constexpr const char* OBJECT_NAME = "GameScene";
  // The board is laid out for a reference screen 1080 units wide, centred.
  static constexpr float BOARD_HALF_WIDTH = 540;

  // Screen pixels per board unit: the board's 1080 x 1920 fits inside the screen (screen height /
  // 1920 on screens 9:16 and wider, screen width / 1080 on narrower ones).
  static float GetFitScale();
  // A screen point (pixels, bottom left, y up) in board units.
  static engine::Vec3 ScreenToBoard(engine::Vec2 screenPoint);
  // True when this frame's press must not drop a ball: a panel is open, or a user-interface
  // element took the press or lies under the pointer.
  static bool CheckGuiRaycastObjects();

  void Awake() override { SetUpdatingOnInputOnly(true); }  // only a press does anything
  void Update() override;
};
