#pragma once
// The pot that slides back and forth above the bottom pots, between its own start position and a
// marker, at mSpeed units per second.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class MovePotController : public engine::Component {
 public:
  float speed = 300;                              // scene setting
  engine::Ref<engine::GameObject> mMovePosition;  // the far end of the path
  engine::Vec3 mStartPosition, mEndPosition;
  bool mReverse = false;
  float mSpeed = 0;

  void Start() override;
  void FixedUpdate() override;
  void SetSpeed(float sp) { mSpeed = sp; }
};
