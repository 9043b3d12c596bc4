/*
 * Checks the weight table behind the slot machine without building a scene. A coin balance selects
 * one weight column, the sum of that column sets the range of the draw, and the number drawn picks
 * a row whose id maps to a symbol. The tests pass their own draw function, so each result is exact
 * rather than random. The last test applies the same functions to the packaged table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "slots/SlotsConf.h"

namespace {

SlotsConf Row(int id, int r1, int r2 = 0, int r3 = 0, int r4 = 0) { return {id, r1, r2, r3, r4, ""}; }

TEST(SlotsConf, EachBandTakesItsUpperBoundary) {
  const SlotsConf row = Row(1, 11, 22, 33, 44);
  // Balances up to 100 use the first weight, up to 160 the second, up to 190 the third, and higher
  // ones the fourth. So 160 gives 22 but 160.5 gives 33, and a negative balance falls in the first
  // band.
  const struct {
    float coin;
    int ratio;
  } cases[] = {{-5, 11},     {0, 11},   {100, 11},    {100.5f, 22}, {160, 22},
               {160.5f, 33}, {190, 33}, {190.5f, 44}, {1e6f, 44}};
  for (const auto& c : cases) EXPECT_EQ(SlotsConfigRatio(row, c.coin), c.ratio) << "coin " << c.coin;
}

TEST(SlotsConf, DrawSkipsRowsBelowOneAndMapsEveryValueOfTheRange) {
  // The weights 3, 0 and 5 add up to 8: numbers 1 to 3 pick id 2, numbers 4 to 8 pick id 4, and id
  // 3 never comes up.
  const std::vector<SlotsConf> table = {Row(2, 3), Row(3, 0), Row(4, 5)};
  ASSERT_EQ(SlotsConfigRatioCount(table, 0), 8);
  for (long long a = 1; a <= 8; ++a) {
    const SlotsConf* row = PickSlotsConf(table, 0, [a](long long) { return a; });
    ASSERT_NE(row, nullptr) << a;
    EXPECT_EQ(row->id, a <= 3 ? 2 : 4) << a;
  }
}

TEST(SlotsConf, NegativeWeightsLowerTheRangeAndATotalBelowOneDrawsNothing) {
  // The plain sum 5 - 4 = 1: only the first value of the first row can come up.
  const std::vector<SlotsConf> lowered = {Row(2, 5), Row(3, -4)};
  long long asked = 0;
  // The assignment inside the lambda both records the size of the range and returns it as the
  // number drawn.
  const SlotsConf* row = PickSlotsConf(lowered, 0, [&](long long count) { return asked = count; });
  EXPECT_EQ(asked, 1);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->id, 2);

  // The totals are 0, -1 and -4. With no range to draw from, the draw function must not even be
  // called.
  const std::vector<std::vector<SlotsConf>> nothing = {{}, {Row(2, 0), Row(3, -1)}, {Row(2, 3), Row(3, -7)}};
  for (const auto& table : nothing) {
    bool drawn = false;
    EXPECT_EQ(PickSlotsConf(table, 0, [&](long long) { return drawn = true, 1LL; }), nullptr);
    EXPECT_FALSE(drawn);
  }
}

TEST(SlotsConf, IdsTwoToNineShowTheirSymbolAndEveryOtherIdLoses) {
  // The position in the array is the id: 2 shows symbol 3 and 9 shows symbol 8, while 0, 1 and 10
  // give -1, a loss.
  const int symbols[] = {-1, -1, 3, 7, 12, 10, 5, 6, 1, 8, -1};
  for (int id = 0; id <= 10; ++id) EXPECT_EQ(SlotsSymbolForId(id), symbols[id]) << id;
  EXPECT_EQ(SlotsSymbolForId(-3), -1);
}

TEST(SlotsConf, TableTextReadsRowsAndRejectsWrongTypes) {
  const auto rows =
      ParseSlotsTable(R"({"target":[{"id":2,"ratio_1":7,"desc":"fruit"},{"id":9,"ratio_4":-2}]})");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].id, 2);
  EXPECT_EQ(rows[0].ratio_1, 7);
  // A column left out of the text reads as 0, and a negative weight is kept as it stands.
  EXPECT_EQ(rows[0].ratio_2, 0);
  EXPECT_EQ(rows[0].desc, "fruit");
  EXPECT_EQ(rows[1].ratio_4, -2);
  EXPECT_TRUE(ParseSlotsTable(R"({"other":1})").empty());

  // In turn: a text id, a fractional weight, a weight too large for a 32-bit int, a row that is no
  // object, a numeric desc, and text that breaks off.
  for (const char* bad : {R"({"target":[{"id":"2"}]})", R"({"target":[{"id":2,"ratio_1":2.5}]})",
                          R"({"target":[{"id":2,"ratio_1":3000000000}]})", R"({"target":[7]})",
                          R"({"target":[{"id":2,"desc":5}]})", R"({"target":[)"})
    EXPECT_THROW(ParseSlotsTable(bad), SlotsTableError) << bad;
}

TEST(SlotsConf, PackagedTableDrawsInEveryBandAndLosesMostOften) {
  const auto text = engine::Assets::ReadText("tables/slots");
  ASSERT_TRUE(text);
  const std::vector<SlotsConf> table = ParseSlotsTable(*text);
  // One balance from each of the four bands.
  for (float coin : {0.f, 150.f, 180.f, 500.f}) {
    long long losing = 0;
    for (const SlotsConf& row : table)
      if (SlotsSymbolForId(row.id) < 0) losing += SlotsConfigRatio(row, coin);
    const long long count = SlotsConfigRatioCount(table, coin);
    EXPECT_GE(count, 1) << coin;
    // Losing rows must hold more than half of the band's total weight.
    EXPECT_GT(losing * 2, count) << coin;
  }
}

}  // namespace
