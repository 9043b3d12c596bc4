#pragma once
// A bot that plays: it drops a ball at a random column about every second through the same
// pointer input a player uses, and closes any panel that opens after a short look.
#include <cstdint>
#include <random>

#include "engine/core/Component.h"

namespace scene {

class AutoPlay : public engine::Component {
 public:
  static constexpr float DROP_INTERVAL = 0.9f;  // seconds of real time between drops
  static constexpr float PANEL_LOOK = 1.5f;     // seconds a panel stays before the bot closes it

  explicit AutoPlay(uint32_t seed) : mRandom(seed) {}
  void Update() override;

  int drops() const { return mDrops; }

 private:
  bool ClosePanels();

  std::mt19937 mRandom;  // its own: the game's seeded draws stay as they are
  float mSinceDrop = 0;
  float mPanelTime = 0;
  bool mPressed = false;
  int mDrops = 0;
};

}  // namespace scene
