// Which symbols a spin shows: the login-day scripts, the weighted table and its failures.
#include <gtest/gtest.h>

#include "slots/SlotsFixture.h"

namespace {

TEST_F(SlotsTest, DayOneFollowsItsScriptAndTheEleventhSpinUsesTheTable) {
  StartOnDay(1);
  // Symbol 10 is not in the ten scripted results below, so seeing it on spin 11 proves that the
  // table took over. In the list, -1 stands for a losing spin.
  UseTable({Row(5, 1, 1, 1, 1)});  // always 20 coin bricks: symbol 10
  const int expected[] = {6, 1, -1, 9, -1, 3, 8, 7, 5, 6, 10};
  for (int n = 1; n <= 11; ++n) {
    // The result is fixed as soon as StartSlots returns, so the loop reads it at once and starts
    // the next spin without running the reels.
    slots().StartSlots(false);
    EXPECT_EQ(pm().GetPlayerSlotsTodayTimes(), n);
    const auto r = slots().mRewardResults;
    if (expected[n - 1] < 0) {
      EXPECT_FALSE(AllSame(r)) << "spin " << n;
    } else {
      EXPECT_TRUE(slots().IsMatchReward(expected[n - 1])) << "spin " << n << ": " << r[0] << r[1] << r[2];
    }
  }
}

TEST_F(SlotsTest, LaterDaysUseTheirScriptsThenTheTableAndDayFourOnlyTheTable) {
  StartOnDay(1);
  UseTable({Row(8, 1, 1, 1, 1)});  // always the bell: symbol 1
  // Day 2 has five scripted spins and day 3 has three, so spin 6 and spin 4 are the first to show
  // the table's bell. Day 0 opens with symbol 6, as day 1 does.
  const struct {
    int day, spin, symbol;
  } cases[] = {{0, 1, 6}, {2, 1, 10}, {2, 4, 12}, {2, 5, 7}, {2, 6, 1}, {3, 1, 7},
               {3, 3, 5}, {3, 4, 1},  {4, 1, 1},  {4, 3, 1}, {9, 10, 1}};
  for (const auto& c : cases) {
    pm().mPlayerData.loginDay = c.day;
    // The day is set first and the count is stored as spin - 1, because StartSlots itself adds the
    // spin being started.
    NextSpinIs(c.spin);
    slots().StartSlots(false);
    EXPECT_TRUE(slots().IsMatchReward(c.symbol)) << "day " << c.day << " spin " << c.spin;
  }
}

TEST_F(SlotsTest, TheCoinBalanceChoosesTheWeightColumn) {
  StartOnDay(4);
  // Each row has weight in a single column, so the symbol shown reveals the column used. A balance
  // of 100.5 uses the second column, where only id 4 can be drawn, and that shows symbol 12.
  UseTable({Row(2, 1, 0, 0, 0), Row(4, 0, 1, 0, 0), Row(6, 0, 0, 1, 0), Row(8, 0, 0, 0, 1)});
  const struct {
    float coin;
    int symbol;
  } cases[] = {{100, 3}, {100.5f, 12}, {190, 5}, {190.5f, 1}};
  for (const auto& c : cases) {
    pm().SetPlayerCoin(c.coin);
    slots().StartSlots(false);
    EXPECT_TRUE(slots().IsMatchReward(c.symbol)) << "coin " << c.coin;
  }
}

TEST_F(SlotsTest, LosingRowsAndTablesThatDrawNothingShowALosingCombination) {
  StartOnDay(4);
  // The first three tables do draw a row, but its id has no symbol. The last three draw nothing,
  // as their first columns add up to 0, -2 and -6.
  const std::vector<std::vector<SlotsConf>> tables = {{Row(1, 5, 5, 5, 5)},    {Row(42, 5, 5, 5, 5)},
                                                      {Row(-3, 5, 5, 5, 5)},   {},
                                                      {Row(5, 0), Row(6, -2)}, {Row(5, 3), Row(6, -9)}};
  for (size_t t = 0; t < tables.size(); ++t) {
    UseTable(tables[t]);
    for (int spin = 0; spin < 30; ++spin) {
      slots().StartSlots(false);
      const auto r = slots().mRewardResults;
      ASSERT_FALSE(AllSame(r)) << "table " << t;
      // A losing combination must still consist of real symbols, since each reel has to stop on
      // one.
      for (int symbol : r) ASSERT_TRUE(symbol >= 1 && symbol <= 12) << "table " << t;
    }
  }
  // Only the three tables without a draw log this, once for each of their 30 spins, 90 lines in
  // all. Drawing a losing row is a normal result and logs nothing.
  EXPECT_EQ(LogLinesWith("gives no outcome"), 3 * 30);
}

TEST_F(SlotsTest, PackagedTableIsLoadedAndPaysSometimes) {
  StartOnDay(4);
  ASSERT_FALSE(slots().mSlotsConfigs.empty());
  int wins = 0;
  for (int spin = 0; spin < 200; ++spin) {
    slots().StartSlots(false);
    wins += AllSame(slots().mRewardResults);
  }
  // The draws are random, so the bounds are wide: 21 to 119 wins in 200 spins pass.
  EXPECT_GT(wins, 20);
  EXPECT_LT(wins, 120);
}

}  // namespace
