#pragma once
// The floor and the baskets: trigger zones below the board.
#include "engine/core/Component.h"

// A ball that reaches the floor is gone: no reward, no refund.
class FloorController : public engine::Component {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// Only notes in the debug log that a ball passed.
class BasketController : public engine::Component {
 public:
  static constexpr const char* LOG_BALL_IN_BASKET = "basket: a ball went in";
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
