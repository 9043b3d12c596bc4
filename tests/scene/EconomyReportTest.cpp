/*
 * Checks the arithmetic and the output of the economy report on small hand-made results. Each
 * DayResult is one player's day. Summarize groups them by seed and by day into medians, days to a
 * cash card and shares by source, and ReportText and ReportSvg print that summary. ToLine and
 * FromLine carry a single day as text and are tested apart from it.
 */
#include <gtest/gtest.h>

#include "scene/report/EconomyReport.h"

namespace {
using namespace scene::report;

// All coins go to the first source slot; tests that need other sources or balances set those
// fields afterwards.
DayResult Day(int seed, int day, double coins, double balance) {
  DayResult d;
  d.seed = seed;
  d.day = day;
  d.coins[0] = coins;
  d.coinBalance = balance;
  return d;
}

TEST(EconomyReportTest, SpreadIsTheMedianAndTheTenthAndNinetiethPercentiles) {
  struct Case {
    std::vector<double> values;
    Spread expected;
  } cases[] = {
      {{}, {0, 0, 0}},
      {{7}, {7, 7, 7}},
      {{4, 1, 3, 2}, {2.5, 1.3, 3.7}},  // unsorted input, even count: the middle two averaged
      {{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, {50, 10, 90}},
  };
  // Percentiles interpolate between sorted neighbours. For 1, 2, 3, 4 the tenth lies at position
  // 0.1 * 3 = 0.3, giving 1.3, and the ninetieth at 2.7, giving 3.7.
  for (const Case& c : cases) {
    const Spread s = SpreadOf(c.values);
    EXPECT_NEAR(s.median, c.expected.median, 1e-9);
    EXPECT_NEAR(s.low, c.expected.low, 1e-9);
    EXPECT_NEAR(s.high, c.expected.high, 1e-9);
  }
}

TEST(EconomyReportTest, DaysToTheFirstCashCardArePerPlayerAndNeverReachedStaysEmpty) {
  std::vector<DayResult> results = {
      Day(1, 1, 150, 150), Day(1, 2, 49.99, 199.99), Day(1, 3, 0.01, 200),  // exactly at the threshold
      Day(2, 1, 210, 210), Day(2, 2, 0, 180),                               // spent below again
      Day(3, 1, 10, 10),   Day(3, 2, 10, 20),        Day(3, 3, 10, 30)};
  results[4].tokenBalance = 1000;  // player 2, day 2
  const Report r = Summarize(results, 3, {200, 1000});
  ASSERT_EQ(r.seeds, 3);
  ASSERT_EQ(r.daysToCash.size(), 3u);
  // Player 1 stands at 199.99 after day 2, a cent short, and reaches 200 on day 3. Player 2 passes
  // it on day 1, and falling to 180 later does not undo that.
  EXPECT_EQ(r.daysToCash[0], 3);
  EXPECT_EQ(r.daysToCash[1], 1);
  EXPECT_EQ(r.daysToCash[2], std::nullopt);
  EXPECT_EQ(r.daysToTokenCard, (std::vector<std::optional<int>>{std::nullopt, 2, std::nullopt}));
  ASSERT_EQ(r.perDay.size(), 3u);
  EXPECT_EQ(r.perDay[1].seeds, 3);
  // The coins of day 2 are 49.99, 0 and 10, so the median is 10. Day 3 has balances of 200 and 30,
  // hence 115.
  EXPECT_NEAR(r.perDay[1].coins.median, 10, 1e-9);
  EXPECT_NEAR(r.perDay[2].coinBalance.median, 115, 1e-9);  // two players played day 3
  EXPECT_NE(ReportText(r).find("2 of 3 players reached it; median day 2.0"), std::string::npos)
      << ReportText(r);
}

TEST(EconomyReportTest, SharesAreEachSourcesPartOfEveryGainAndZeroWithoutGains) {
  DayResult a = Day(1, 1, 0, 0), b = Day(2, 1, 0, 0);
  a.coins = {30, 50, 20, 0, 0};
  b.coins = {30, 50, 20, 0, 0};
  a.balls = {1, 0, 0, 0, 3};
  const Report r = Summarize({a, b}, 1, {200, 1000});
  // Gains are summed over both players before dividing: 60 of 200 coins is 0.3. Only one player
  // gained balls, 3 of 4 from the last source, hence 0.75.
  EXPECT_NEAR(r.shares[0][0], 0.3, 1e-12);
  EXPECT_NEAR(r.shares[0][1], 0.5, 1e-12);
  EXPECT_NEAR(r.shares[0][2], 0.2, 1e-12);
  EXPECT_NEAR(r.shares[2][4], 0.75, 1e-12);
  for (double share : r.shares[3]) EXPECT_EQ(share, 0);  // no fruit gained: no share, no NaN
}

TEST(EconomyReportTest, ADayGoesThroughItsLineUnchangedAndBrokenLinesAreRefused) {
  DayResult d = Day(4, 17, 12.34, 198.7);
  d.tokens = {1, 2, 3, 4, 5.5};
  d.balls = {6, 7, 8, 9, 10};
  d.fruits = {0, 1, 2, 0, 0};
  d.ballsUsed = 321;
  d.slotSpins = 11;
  d.adSkills = 3;
  d.wheelSpins = 2;
  d.tokenBalance = 1499999.5;
  const std::optional<DayResult> back = FromLine(ToLine(d));
  ASSERT_TRUE(back);
  EXPECT_EQ(ToLine(*back), ToLine(d));
  EXPECT_EQ(back->coinBalance, d.coinBalance);
  const std::string line = ToLine(d);
  // The broken lines are an empty one, one cut in half, one with an extra field, one whose first
  // three characters are replaced, and one whose last field is no number.
  for (const std::string& bad : {std::string(), line.substr(0, line.size() / 2), line + " 5",
                                 "night" + line.substr(3), line.substr(0, line.rfind(' ')) + " x"})
    EXPECT_FALSE(FromLine(bad)) << bad;
}

TEST(EconomyReportTest, TheChartIsOneSvgDocumentWithEveryPart) {
  const Report r = Summarize({Day(1, 1, 100, 100), Day(1, 2, 120, 220)}, 2, {200, 1000});
  const std::string svg = ReportSvg(r);
  // Searching backwards from position 0 can match only at the very start, so nothing may come
  // before the tag.
  EXPECT_EQ(svg.rfind("<svg", 0), 0u);
  EXPECT_NE(svg.find("</svg>"), std::string::npos);
  for (const char* part :
       {"Coin balance", "Coins earned", "Tokens earned", "Balls used", "first cash card 200",
        "First cash card: 1 of 1 players reached it; median day 2.0", "bricks/refill"})
    EXPECT_NE(svg.find(part), std::string::npos) << part;
  EXPECT_EQ(svg.find("nan"), std::string::npos);
}

}  // namespace
