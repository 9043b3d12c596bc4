#pragma once
// Reads the pointer once per frame and drops a ball where the board was touched, unless a panel
// is open or a user-interface element lies under the pointer.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class GameSceneController : public engine::Component {
 public:
  // The object that carries this controller.
  static constexpr const char* OBJECT_NAME = "GameScene";

  // Screen pixels per board unit: screen height / 1920.
  static float GetFitScale();
  // A screen point (pixels, bottom left, y up) in board units.
  static engine::Vec3 ScreenToBoard(engine::Vec2 screenPoint);
  static bool CheckGuiRaycastObjects();

  void Update() override;
};
