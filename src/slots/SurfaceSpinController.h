#pragma once
// The floating spin button: from time to time it comes out and drifts along a smooth curve
// through the scene's path points; a tap opens the prize wheel. It holds still while a panel is
// open and goes away at the end of the path or once the wheel's prize has been taken.
#include <string>
#include <vector>

#include "common/NotificationHandlers.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class GameObject;
class LineRenderer;
}  // namespace engine

class SurfaceSpinController : public engine::Component, public NotificationHandlers {
 public:
  static constexpr const char* HIDE_SURFACE_SPIN = "HideSurfaceSpin";
  static constexpr const char* DEBUG_SHOW_SUR_SPIN = "DebugShowSurSpin";
  static constexpr const char* LINE_MATERIAL = "Sprites/Default";
  static constexpr float LINE_WIDTH = 0.08f;
  static constexpr float TIMER_SECONDS = 300;
  static constexpr float COOL_DOWN_SECONDS = 180;
  static constexpr int MAX_SPINS_A_DAY = 4;  // above this many wheel spins today it stays away
  static constexpr int FIRST_ROLL_BALLS = 36;
  static constexpr int ROLL_EVERY_BALLS = 5;
  static constexpr int ROLL_CHANCE = 30;  // in 99

  std::vector<engine::Ref<engine::GameObject>> Target;
  engine::Ref<engine::GameObject> spin;
  int SmoothSens = 20;
  float speed = 140;
  engine::Ref<engine::LineRenderer> lineRenderer;
  int Targetlenght = 0;
  int index = 0;
  engine::Vec3 moveEndedPositon;
  bool isShowSpin = false;
  int ball_number = 0;
  bool flag = false;
  float login_time = 0;
  float spin_cd = -COOL_DOWN_SECONDS;
  engine::Ref<engine::Animator> ani;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  bool IsShowSurfaceSpin();
  static bool IsShowUICanvas();
  void HideSurfaceSpin();
  void DebugShowSurSpin();
  void ResetPosition();
  void SpinClicked();
  void DrawPathHelper();

 private:
  // World positions of the path points that are set, in order.
  std::vector<engine::Vec3> PathPoints() const;
  void MoveSpinTowards(engine::Vec3 target);
};
