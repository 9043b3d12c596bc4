/*
 * Splits what a stretch of play earned by the source that paid it. Start takes a snapshot of the
 * balances, the used balls and the ledger's counts, and from then on balance listeners add each
 * gain to the slot of the ledger's current source. Totals copies those sums and completes them
 * with differences against the snapshot, so it has meaning only once Start has run.
 */
#include "scene/PlayTally.h"

#include <numeric>

#include "player/PlayerManager.h"

namespace scene {
namespace {
int Index(PlayLedger::Source s) { return static_cast<int>(s); }
}  // namespace

double PlayTotals::Sum(const std::array<double, PlayLedger::SOURCE_COUNT>& a) {
  return std::accumulate(a.begin(), a.end(), 0.0);
}
int64_t PlayTotals::Sum(const std::array<int64_t, PlayLedger::SOURCE_COUNT>& a) {
  return std::accumulate(a.begin(), a.end(), int64_t{0});
}
int PlayTotals::slotPrizes() const {
  int n = 0;
  for (const auto& [symbol, count] : plays.slotPrizes) n += count;
  return n;
}

PlayLedger::Plays PlaysSince(const PlayLedger::Plays& start) {
  PlayLedger::Plays now = PlayLedger::Counts();
  now.slotSpins -= start.slotSpins;
  now.wheelSpins -= start.wheelSpins;
  now.adSkills -= start.adSkills;
  // A symbol with no new prizes leaves the map: 3 now against 3 at the start drops it, 4 against 3
  // keeps a count of 1.
  for (const auto& [symbol, count] : start.slotPrizes)
    if ((now.slotPrizes[symbol] -= count) == 0) now.slotPrizes.erase(symbol);
  return now;
}

PlayTally::Last PlayTally::Now() const {
  Last l;
  if (const PlayerManager* pm = PlayerManager::Instance()) {
    l.coin = pm->GetPlayerCoin();
    l.token = pm->GetPlayerToken();
    l.ball = pm->GetPlayerBall();
    l.used = pm->GetUsedBallCount();
    for (const auto& [id, count] : pm->mPlayerData.mFruits) l.fruits += count;
  }
  return l;
}

void PlayTally::Start() {
  // Taken before the listeners exist, so that the balance already held is not filed as a gain.
  mLast = Now();
  mUsedAtStart = mLast.used;
  mPlaysAtStart = PlayLedger::Counts();
  using B = PlayerManager::Balance;
  // Each listener files the gain since the last change under the source paying it now.
  PlayerManager::AddBalanceListener(*this, B::Coin, [this] {
    const double now = Now().coin;
    // A fall only moves the baseline: 100 to 70 files nothing, and 70 to 90 afterwards files 20.
    if (now > mLast.coin) mTotals.coins[Index(PlayLedger::Current())] += now - mLast.coin;
    mLast.coin = now;
  });
  PlayerManager::AddBalanceListener(*this, B::Token, [this] {
    const double now = Now().token;
    if (now > mLast.token) mTotals.tokens[Index(PlayLedger::Current())] += now - mLast.token;
    mLast.token = now;
  });
  PlayerManager::AddBalanceListener(*this, B::Ball, [this] {
    const int64_t now = Now().ball;
    if (now > mLast.ball) mTotals.balls[Index(PlayLedger::Current())] += now - mLast.ball;
    mLast.ball = now;
  });
  PlayerManager::AddBalanceListener(*this, B::Fruits, [this] {
    const int64_t now = Now().fruits;
    if (now > mLast.fruits) mTotals.fruits[Index(PlayLedger::Current())] += now - mLast.fruits;
    mLast.fruits = now;
  });
}

PlayTotals PlayTally::Totals() const {
  PlayTotals t = mTotals;
  t.ballsUsed = Now().used - mUsedAtStart;
  t.plays = PlaysSince(mPlaysAtStart);
  return t;
}

}  // namespace scene
