#pragma once
// A prize image that flies from the slot machine to its HUD counter and disappears.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class SlotsRewardAniController : public engine::Component {
 public:
  static constexpr float END_SCALE = 50;

  // Moves to toPos (parent's local space) while shrinking to half the effect scale over `time`
  // seconds, cubic ease-in, then destroys the object.
  void Play(engine::Vec3 toPos, float time);
};
