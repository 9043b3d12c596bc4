/*
 * Checks the maths and data of a prize wheel: the curve through a list of points, the prize texts
 * and fonts, the slice angles and the odds. Control points are made first by padding the point
 * list at both ends; Interp evaluates the curve over them from 0 to 1, and LinePositions samples
 * it into a line. The odds test compares computed chances with real draws, for which it replaces a
 * static coin source and has to put it back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/GameTool.h"
#include "common/RandomObject.h"
#include "slots/SpinItem.h"
#include "slots/SpinPath.h"
#include "slots/SpinPrizes.h"

namespace {
using engine::Vec3;

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST(SpinPathTest, OpenPathsMirrorTheirEndsAndClosedPathsWrap) {
  const std::vector<Vec3> open{{0, 0}, {100, 0}, {100, 50}};
  const std::vector<Vec3> c = SpinPath::PathControlPointGenerator(open);
  ASSERT_EQ(c.size(), 5u);
  // Each added end mirrors the neighbour of the end point: 2 * (0, 0) - (100, 0) = (-100, 0), and
  // 2 * (100, 50) - (100, 0) = (100, 100).
  ExpectNear(c[0], {-100, 0});
  ExpectNear(c[4], {100, 100});

  // Equal first and last points make the path closed. Its added ends come from across the join, so
  // the curve passes through it smoothly.
  const std::vector<Vec3> closed{{0, 0}, {100, 0}, {100, 100}, {0, 0}};
  const std::vector<Vec3> w = SpinPath::PathControlPointGenerator(closed);
  ASSERT_EQ(w.size(), 6u);
  ExpectNear(w[0], closed[2]);  // C[m-1]
  ExpectNear(w[5], closed[1]);  // C[2]

  // A single point has no neighbour to mirror, so it gives no control points, just like an empty
  // list.
  EXPECT_TRUE(SpinPath::PathControlPointGenerator({{5, 5}}).empty());
  EXPECT_TRUE(SpinPath::PathControlPointGenerator({}).empty());
}

TEST(SpinPathTest, TheCurvePassesThroughThePointsAndTheLineEndsWithAStepBack) {
  const std::vector<Vec3> points{{0, 0}, {300, 100}, {600, -50}, {900, 0}};
  const std::vector<Vec3> c = SpinPath::PathControlPointGenerator(points);
  // Four points make three equal sections of the curve, so point k lies at k / 3.
  for (int k = 0; k < 3; ++k) ExpectNear(SpinPath::Interp(c, k / 3.f), points[k]);
  ExpectNear(SpinPath::Interp(c, 1), points[3]);

  // Four points at smoothness 5 give 20 samples, at 1/20 up to 20/20. The extra entry repeats
  // 19/20, so the last point of the path is next to last in the line.
  const int smooth = 5, count = smooth * 4;
  const std::vector<Vec3> line = SpinPath::LinePositions(c, 4, smooth);
  ASSERT_EQ(line.size(), static_cast<size_t>(count + 1));
  for (int j = 0; j < count; ++j) ExpectNear(line[j], SpinPath::Interp(c, (j + 1) / float(count)));
  ExpectNear(line[count], SpinPath::Interp(c, (count - 1) / float(count)));
  ExpectNear(line[count - 1], points[3]);

  EXPECT_TRUE(SpinPath::LinePositions(c, 4, 0).empty());
  EXPECT_TRUE(SpinPath::LinePositions(c, 4, -3).empty());
  EXPECT_TRUE(SpinPath::LinePositions({}, 1, 20).empty());
}

TEST(SpinItemTest, ValueTextsAndFonts) {
  struct Case {
    ITEM_ID type;
    float value;
    const char* text;
  };
  // Only the token value of 1500 is shortened. Coins are written out in full, and decimals are
  // kept.
  for (const Case& c : {Case{ITEM_ID::COIN, 0.5f, "0.5"}, Case{ITEM_ID::COIN, 2.9f, "2.9"},
                        Case{ITEM_ID::COIN, 1500, "1500"}, Case{ITEM_ID::TOKEN, 1500, "1.5K"},
                        Case{ITEM_ID::BALL, 2.9f, "2.9"}, Case{ITEM_ID::TOKEN, 200, "200"}}) {
    SpinItem item;
    item.type = c.type;
    item.value = c.value;
    // The sizes 1 and 2 only mark which font comes back: coins use the first, and other prizes the
    // second.
    item.coin_font.size = 1;
    item.token_font.size = 2;
    EXPECT_EQ(item.valueText(), c.text) << c.value;
    EXPECT_EQ(item.font().size, c.type == ITEM_ID::COIN ? 1 : 2);
  }
}

TEST(SpinPrizesTest, SixteenSlicesUnderThePointerAndAPositiveWeightInEveryBand) {
  const std::vector<SpinItem> list = SpinPrizes::Default({}, {});
  ASSERT_EQ(list.size(), 16u);
  for (const SpinItem& row : list) {
    EXPECT_GT(row.ratio_1, 0);
    EXPECT_GT(row.ratio_2, 0);
    EXPECT_GT(row.ratio_3, 0);
    EXPECT_GT(row.ratio_4, 0);
    EXPECT_GE(row.angle, 0);
    EXPECT_LT(row.angle, 360);
  }
  // Sixteen slices are 22.5 degrees each, and 11.25 is half a slice. Eight slices make half a
  // turn, so slice 8 lies opposite slice 0, at 191.25 - 180 = 11.25.
  EXPECT_FLOAT_EQ(SpinPrizes::SliceAngle(0), 191.25f);
  EXPECT_FLOAT_EQ(SpinPrizes::SliceAngle(8), 11.25f);
}

// The odds of the top-score draw, worked out exactly, agree with the draw itself.
TEST(SpinPrizesTest, TopScoreOddsMatchTheDraw) {
  const std::vector<int> weights{5, 50, 0, 120, 20, -4};
  const std::vector<double> odds = SpinPrizes::TopScoreOdds(weights);
  double sum = 0;
  for (double p : odds) sum += p;
  EXPECT_NEAR(sum, 1.0, 1e-9);
  // Rows with a zero or negative weight can never win, and among the others a larger weight means
  // better odds.
  EXPECT_EQ(odds[2], 0);
  EXPECT_EQ(odds[5], 0);
  EXPECT_GT(odds[3], odds[1]);
  EXPECT_GT(odds[1], odds[0]);

  std::vector<RandomObject> rows;
  for (int w : weights) {
    RandomObject r;
    r.ratio_1 = w;
    rows.push_back(r);
  }
  // A fixed balance of 0 selects the first weight column, the only one filled in above.
  RandomObject::sCoinSource = [] { return 0.f; };
  constexpr int kDraws = 40000;
  std::vector<int> wins(weights.size(), 0);
  for (int i = 0; i < kDraws; ++i) {
    const std::vector<RandomObject> drawn = GameTool::GetRandomList(rows, 1);
    ASSERT_EQ(drawn.size(), 1u);
    // The winner is recognised by its weight, so the weights in the list must all differ.
    for (size_t k = 0; k < rows.size(); ++k)
      if (drawn[0].ratio_1 == rows[k].ratio_1) ++wins[k];
  }
  // The source is static and would otherwise carry the fixed balance into later tests.
  RandomObject::sCoinSource = nullptr;
  // With 40000 draws the standard error of a share is at most 0.0025, so 0.012 leaves room for
  // chance but not for wrong odds.
  for (size_t k = 0; k < rows.size(); ++k) EXPECT_NEAR(wins[k] / double(kDraws), odds[k], 0.012) << k;

  // Without a positive weight nothing can win, so the odds are all 0 and do not add up to 1.
  EXPECT_EQ(SpinPrizes::TopScoreOdds({0, -1}), (std::vector<double>{0, 0}));
}
}  // namespace
