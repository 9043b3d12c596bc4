#pragma once
// The debug buttons: quick ways to money, balls and the surface spin while testing.
#include "engine/core/Component.h"

class DebugController : public engine::Component {
 public:
  static constexpr const char* DEBUG_SHOW_SUR_SPIN = "DebugShowSurSpin";

  // Offers the buttons to the developer overlay.
  void Start() override;
  void AddCoin();
  void AddBall();
  void AddToken();
  void BeginSurfaceSpin();
  void ClearMoney();
};
