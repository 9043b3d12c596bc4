/*
 * Tests weighted picks, rate rolls and range draws, partly by exact result and partly by frequency
 * over many draws. A log sink collects the lines written during a test, and one test reads each
 * drawn number back from them to work out the expected index itself. The sink and the line list
 * are shared, so the fixture resets both around each test. A separate test covers the weight that
 * a table row takes from the current coin amount.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/RandomObject.h"
#include "common/RandomTool.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

std::vector<std::string> gLines;
void Capture(engine::Log::Level, std::string_view line) { gLines.emplace_back(line); }

class RandomToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed seed keeps the frequency checks from depending on chance between runs.
    engine::Random::Seed(2024);
    gLines.clear();
    engine::Log::SetSink(Capture);
  }
  void TearDown() override { engine::Log::SetSink(nullptr); }

  // The draw `a` from the log line RandomWeight writes.
  static int LoggedDraw() { return std::stoi(gLines.back().substr(gLines.back().find(':') + 1)); }
};

TEST_F(RandomToolTest, TablesWithOneWinnerAlwaysGiveIt) {
  // Edge cases: all-zero weights give the last index, an empty table gives -1, and a negative
  // weight is simply added in. For {-3, 4} the running sums are -3 and 1, so the total is 1 and
  // only index 1 can reach a draw of 1.
  const struct {
    std::vector<int> weights;
    int index;
  } cases[] = {
      {{0, 5}, 1}, {{5, 0}, 0}, {{0, 0, 0}, 2}, {{}, -1}, {{-3, 4}, 1}, {{0, 0, 7, 0}, 2},
  };
  for (auto c : cases) {
    for (int draw = 0; draw < 200; ++draw) EXPECT_EQ(RandomTool::RandomWeight(c.weights, false), c.index);
  }
  EXPECT_TRUE(gLines.empty());
}

TEST_F(RandomToolTest, IndexIsTheFirstWhoseRunningSumReachesTheDraw) {
  std::vector<int> weights{3, 0, 1, 6, 2};
  const int total = RandomTool::Total(weights);
  ASSERT_EQ(total, 12);
  // One slot more than the total, so a draw from 1 to 12 indexes directly and slot 0 stays unused.
  std::vector<bool> seen(total + 1);
  for (int draw = 0; draw < 2000; ++draw) {
    const int index = RandomTool::RandomWeight(weights, true);
    const int a = LoggedDraw();
    ASSERT_GE(a, 1);
    ASSERT_LE(a, total);
    seen[a] = true;
    // Repeats the pick independently. The running sums are 3, 3, 4, 10, 12, so a draw of 3 gives
    // index 0, 4 gives index 2 and 5 to 10 give index 3. Index 1 has weight 0 and can never be
    // first to reach a draw.
    int running = 0, expected = -1;
    for (size_t i = 0; i < weights.size() && expected < 0; ++i)
      if (a <= (running += weights[i])) expected = static_cast<int>(i);
    EXPECT_EQ(index, expected) << "draw " << a;
  }
  for (int a = 1; a <= total; ++a) EXPECT_TRUE(seen[a]) << a;
  EXPECT_EQ(gLines.size(), 2000u);
}

TEST_F(RandomToolTest, ChancesFollowTheWeights) {
  std::vector<int> weights{1, 3};
  int zeros = 0;
  const int draws = 40000;
  for (int i = 0; i < draws; ++i) zeros += RandomTool::RandomWeight(weights, false) == 0;
  // The expected share is 1 / (1 + 3). One standard deviation over 40000 draws is about 0.002, so
  // the tolerance leaves ample room.
  EXPECT_NEAR(zeros / double(draws), 0.25, 0.015);
}

TEST_F(RandomToolTest, RateDraws) {
  for (int i = 0; i < 200; ++i) {
    EXPECT_TRUE(RandomTool::RandomHit(10000));
    EXPECT_TRUE(RandomTool::RandomHit(25000));
    EXPECT_FALSE(RandomTool::RandomHit(-5));
  }
  // The table keeps the last roll, here RandomHit(-5), as the pair {rate, 10000 - rate}.
  EXPECT_EQ(RandomTool::sTempWeight, (std::vector<int>{-5, 10005}));

  gLines.clear();
  // Rates of 0 and of the full 100 are settled without a weighted draw: nothing is logged and the
  // table still holds the pair from the loop above.
  EXPECT_FALSE(RandomTool::RandomHit(0));
  EXPECT_FALSE(RandomTool::Random100(0));
  EXPECT_TRUE(RandomTool::Random100(100));
  EXPECT_TRUE(gLines.empty());
  EXPECT_EQ(RandomTool::sTempWeight, (std::vector<int>{-5, 10005}));

  RandomTool::Random100(1);
  RandomTool::Random100(1);
  EXPECT_EQ(gLines.size(), 2u);
  // Random100 fills the same shared table on a scale of 100, so a rate of 1 leaves {1, 99}.
  EXPECT_EQ(RandomTool::sTempWeight, (std::vector<int>{1, 99}));

  int hits = 0;
  for (int i = 0; i < 20000; ++i) hits += RandomTool::Random100(30);
  EXPECT_NEAR(hits / 20000.0, 0.30, 0.015);
  EXPECT_EQ(RandomTool::HalfWeight, (std::vector<int>{50, 50}));
}

TEST_F(RandomToolTest, GetIsHalfOpen) {
  for (int i = 0; i < 500; ++i) {
    const int v = RandomTool::Get(1, 4);
    EXPECT_GE(v, 1);
    EXPECT_LT(v, 4);
  }
  // An empty range returns its lower bound.
  EXPECT_EQ(RandomTool::Get(5, 5), 5);
}

TEST(RandomObjectTest, WeightFollowsTheCoinBand) {
  RandomObject row;
  row.ratio_1 = 1;
  row.ratio_2 = 2;
  row.ratio_3 = 3;
  row.ratio_4 = 4;
  RandomObject::sCoinSource = nullptr;
  EXPECT_EQ(row.Weight(), 1);

  float coin = 0;
  RandomObject::sCoinSource = [&coin] { return coin; };
  // Each band includes its lower bound: 100, 160 and 190 already belong to the next ratio.
  // Negative coins stay in the first band.
  const struct {
    float coin;
    int weight;
  } bands[] = {{0, 1},       {99.99f, 1}, {100, 2},  {159.99f, 2}, {160, 3},
               {189.99f, 3}, {190, 4},    {1e9f, 4}, {-5, 1}};
  for (const auto& b : bands) {
    coin = b.coin;
    EXPECT_EQ(row.Weight(), b.weight) << b.coin;
  }
  // The source is static but its lambda refers to the local coin, so it must be removed before
  // this test returns.
  RandomObject::sCoinSource = nullptr;
}

}  // namespace
