#pragma once
// What a stretch of play earned, by source: every gain of a balance that the player manager
// reports, filed under the pay site's PlayLedger source; the balls used; and the plays the ledger
// counted since the tally started.
#include <array>
#include <cstdint>
#include <string>

#include "common/PlayLedger.h"
#include "engine/core/Component.h"

namespace scene {

struct PlayTotals {
  using Source = PlayLedger::Source;
  std::array<double, PlayLedger::SOURCE_COUNT> coins{}, tokens{};
  std::array<int64_t, PlayLedger::SOURCE_COUNT> balls{}, fruits{};
  int64_t ballsUsed = 0;
  PlayLedger::Plays plays;

  static double Sum(const std::array<double, PlayLedger::SOURCE_COUNT>& a);
  static int64_t Sum(const std::array<int64_t, PlayLedger::SOURCE_COUNT>& a);
  // Balls that came with no pay site: the refill timer and the catch-up.
  int64_t ballsRefilled() const { return balls[static_cast<int>(Source::None)]; }
  int slotPrizes() const;
};

class PlayTally : public engine::Component {
 public:
  void Start() override;
  PlayTotals Totals() const;

 private:
  struct Last {
    double coin = 0, token = 0;
    int64_t ball = 0, fruits = 0, used = 0;
  };
  Last Now() const;

  PlayTotals mTotals;
  Last mLast;
  int64_t mUsedAtStart = 0;
  PlayLedger::Plays mPlaysAtStart;
};

// "slot spins 12 (prizes 1:2 6:1)": the ledger's counts minus a starting copy.
PlayLedger::Plays PlaysSince(const PlayLedger::Plays& start);

}  // namespace scene
