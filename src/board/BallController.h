#pragma once
// A ball: pushed down once at launch, then falls under gravity. The physics material is shared by
// every ball made from the same template, so a change of bounciness or friction reaches them all.
#include "engine/core/Component.h"

class BallController : public engine::Component {
 public:
  // Force along the ball's own up direction at launch (negative: downward).
  float thrust = -10;
  float giavityScale = 1;

  void addForce();
  void startDown() { addForce(); }
  void ChangeBounciness(float bounciness);
  float GetBounciness() const;
  void ChangeFricition(float friction);
  float GetFricition() const;
  void removeBall();
};
