/*
 * Tests how a pot gets its skill: the table is filtered by coin balance and daily limits, the
 * balance selects one of four weights per row, and a weighted roll picks the row that goes into
 * the pot's slot. Tests swap in small tables and set the balance before drawing, since the filter
 * and the weights both depend on it. A balance of 75 recurs because it lifts the low-balance
 * filter (50 or less), leaves daily limits off (100 or less) and uses the first weight.
 */
#include <cmath>
#include <map>
#include <set>

#include "SkillFixture.h"

namespace {
constexpr int COIN = SkillManager::ITEM_COIN;
constexpr int TOKEN = SkillManager::ITEM_TOKEN;
constexpr int FRUIT = SkillManager::ITEM_FRUIT;

TEST_F(SkillTest, WeightFollowsTheCoinBandWithEachBoundInTheBandBelow) {
  // Four different weights, so the returned number tells which band was chosen.
  const Skill s = Row(1, COIN, 1, {11, 22, 33, 44});
  // Each bound is tried together with a value just above it: 100 still gives 11, 100.01 gives 22.
  // NaN and negative balances must land in the lowest band.
  const struct {
    float coin;
    int weight;
  } cases[] = {{0, 11},   {100, 11},     {100.01f, 22}, {160, 22},           {160.01f, 33},
               {190, 33}, {190.01f, 44}, {1e9f, 44},    {std::nanf(""), 11}, {-5, 11}};
  for (const auto& c : cases) {
    SetCoin(c.coin);
    EXPECT_EQ(skills->GetSkillConfigRatio(s), c.weight) << "coin " << c.coin;
  }
}

TEST_F(SkillTest, FilterByBalance) {
  // Rows 2 and 4 pay 1 and 0.5 coins, which pins the low-balance rule as strictly more than one
  // coin; row 4 also has a daily limit of 2.
  skills->mSkillList = {Row(1, COIN, 2, {1, 1, 1, 1}), Row(2, COIN, 1, {1, 1, 1, 1}),
                        Row(3, TOKEN, 50, {1, 1, 1, 1}), Row(4, COIN, 0.5f, {1, 1, 1, 1}, 2)};
  player->AddTodayLimitSkillTime(4);
  player->AddTodayLimitSkillTime(4);  // row 4 is spent for today
  const struct {
    float coin;
    std::vector<int> ids;
  } cases[] = {
      {0, {1}},                // low balance: coin rows worth more than one coin only
      {50, {1}},               //
      {std::nanf(""), {1}},    // a broken balance counts as low
      {50.01f, {1, 2, 3, 4}},  // every row, daily limits ignored
      {100, {1, 2, 3, 4}},     //
      {100.01f, {1, 2, 3}},    // daily limits apply
      {500, {1, 2, 3}},
  };
  for (const auto& c : cases) {
    SetCoin(c.coin);
    EXPECT_EQ(Ids(skills->GetFilterSkill()), c.ids) << "coin " << c.coin;
  }
}

TEST_F(SkillTest, DailyLimitCountsDrawsAndIsIgnoredAtOrBelow100) {
  // At 150 coins the second weight counts: 5 for row 70 and 0 for row 80. Two draws use up row
  // 70's limit of 2, and the row that remains cannot be drawn.
  skills->mSkillList = {Row(70, TOKEN, 20, {5, 5, 0, 0}, 2), Row(80, TOKEN, 50, {0, 0, 0, 0})};
  SetCoin(150);
  EXPECT_EQ(skills->CreateSkill()->id, 70);
  EXPECT_EQ(skills->CreateSkill()->id, 70);
  EXPECT_EQ(player->GetTodayLimitSkillTime(70), 2);
  EXPECT_EQ(Ids(skills->GetFilterSkill()), std::vector<int>{80});
  EXPECT_FALSE(skills->CreateSkill().has_value());  // only a weightless row is left

  SetCoin(100);
  EXPECT_EQ(skills->CreateSkill()->id, 70);
  // The limit is ignored at 100 coins, but the draw is still counted, so the total passes the
  // limit of 2.
  EXPECT_EQ(player->GetTodayLimitSkillTime(70), 3);
  EXPECT_EQ(player->GetTodayLimitSkillTime(80), 0);  // unlimited rows are not counted
}

TEST_F(SkillTest, DrawFollowsTheWeightsAndNeverPicksAWeightlessRow) {
  SetCoin(75);
  // At 75 coins the weights are 1, 0, -2 and 3, which add up to 2. Row 2 has weight only in the
  // higher bands, so picking it would mean that the wrong band was read.
  skills->mSkillList = {Row(1, TOKEN, 1, {1, 0, 0, 0}), Row(2, TOKEN, 1, {0, 9, 9, 9}),
                        Row(3, TOKEN, 1, {-2, 0, 0, 0}), Row(4, TOKEN, 1, {3, 0, 0, 0})};
  std::map<int, int> drawn;
  for (int i = 0; i < 400; ++i) drawn[skills->CreateSkill()->id]++;
  // The negative row shortens the range to 1..2 and never wins itself.
  EXPECT_EQ(drawn.count(2), 0u);
  // A map entry exists only for an id that was drawn, so a count of zero means never.
  EXPECT_EQ(drawn.count(3), 0u);
  EXPECT_GT(drawn[1], 0);
  EXPECT_GT(drawn[4], 0);
}

TEST_F(SkillTest, DrawShareMatchesTheWeights) {
  SetCoin(75);
  skills->mSkillList = {Row(1, TOKEN, 1, {1, 0, 0, 0}), Row(2, TOKEN, 1, {3, 0, 0, 0})};
  int first = 0;
  for (int i = 0; i < 4000; ++i) first += skills->CreateSkill()->id == 1;
  // The expected share is 1 in 4. Over 4000 draws the standard deviation is about 0.007, so the
  // tolerance of 0.03 is more than four of them.
  EXPECT_NEAR(first / 4000.0, 0.25, 0.03);
}

TEST_F(SkillTest, TotalBelowOneDrawsNothingAndThePotKeepsItsSkill) {
  SetCoin(75);
  skills->mSkillList = {Row(1, TOKEN, 20, {5, 0, 0, 0})};
  // Gives the slot a known skill first; the tables below use ids 2 and 3, so an overwritten slot
  // would show.
  skills->UpdatePotSkillWithIndex(2);
  ASSERT_EQ(skills->GetPotSkillWithIndex(2).id, 1);

  const std::vector<std::vector<Skill>> tables = {
      {Row(2, TOKEN, 1, {5, 0, 0, 0}), Row(3, TOKEN, 1, {-10, 0, 0, 0})},  // 5 and -10: total -5
      {Row(2, TOKEN, 1, {0, 0, 0, 0})},                                    // total 0
      {},                                                                  // no rows
  };
  for (const auto& table : tables) {
    skills->mSkillList = table;
    EXPECT_FALSE(skills->CreateSkill().has_value());
    skills->UpdatePotSkillWithIndex(2);
    EXPECT_EQ(skills->GetPotSkillWithIndex(2).id, 1);
  }
  EXPECT_TRUE(Logged("pot 2 keeps its skill 1"));
}

TEST_F(SkillTest, FruitGetsAFreshFruitIdOnEveryDrawAndTheTableKeepsItsOwn) {
  SetCoin(75);
  Skill fruit = Row(5, FRUIT, 1, {1, 0, 0, 0});
  // Lies outside the range 101 to 112, so a draw that kept the table's own id would be noticed.
  fruit.extraId = 7;
  skills->mSkillList = {fruit};
  std::set<int> ids;
  // With 12 possible ids, 400 draws are all but certain to produce each of them.
  for (int i = 0; i < 400; ++i) ids.insert(skills->CreateSkill()->extraId);
  EXPECT_EQ(ids.size(), 12u);
  EXPECT_EQ(*ids.begin(), 101);
  EXPECT_EQ(*ids.rbegin(), 112);
  EXPECT_EQ(skills->mSkillList[0].extraId, 7);
}

TEST_F(SkillTest, PotIndexMapsToItsSlot) {
  // Indexes outside 1 to 4 are clamped to the nearest slot, so 0 and 1 share slot 0 and 7 ends in
  // slot 3.
  const struct { int potIndex, slot; } cases[] = {{-3, 0}, {0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {7, 3}};
  // Gives each slot its own id, 100 to 103, so a lookup shows which slot it used.
  for (int slot = 0; slot < SkillManager::POT_COUNT; ++slot) skills->mPotSkills[slot].id = 100 + slot;
  for (const auto& c : cases) {
    EXPECT_EQ(SkillManager::convertPotIndex(c.potIndex), c.slot);
    EXPECT_EQ(skills->GetPotSkillWithIndex(c.potIndex).id, 100 + c.slot);
  }
  SetCoin(75);
  skills->mSkillList = {Row(9, TOKEN, 1, {1, 0, 0, 0})};
  skills->UpdatePotSkillWithIndex(0);  // the moving pot's index refills slot 0
  EXPECT_EQ(skills->mPotSkills[0].id, 9);
  EXPECT_EQ(skills->mPotSkills[1].id, 101);
}

TEST_F(SkillTest, StartDrawsFourSlotsFromThePackagedTable) {
  for (const Skill& s : skills->mPotSkills) {
    EXPECT_EQ(s.rewardType, COIN);  // a new player has no coins: coin skills only
    EXPECT_GT(s.rewardAmount, 1.0f);
  }
  EXPECT_FALSE(skills->mSkillList.empty());
  EXPECT_EQ(skills->mADSkillList.size(), 8u);
}

TEST_F(SkillTest, MultipliersBelowTwoAreStoredAsOne) {
  // Storing 0 and -3 as 1 keeps a reward from being wiped out or turned negative when multiplied.
  const struct { int value, stored; } cases[] = {{2, 2}, {5, 5}, {1, 1}, {0, 1}, {-3, 1}};
  for (const auto& c : cases) {
    skills->SetTokenUpBuffMultiple(c.value);
    skills->SetCoinUpBuffMultiple(c.value);
    EXPECT_EQ(skills->TokenUpBuffMultiple(), c.stored);
    EXPECT_EQ(skills->CoinUpBuffMultiple(), c.stored);
  }
}
}  // namespace
