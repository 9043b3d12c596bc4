/*
 * Drives the reward labels and lights of the bottom pots on an emptied board and reads back the
 * sprites, sizes, texts and active flags they end up with. Skills reach a label in two ways:
 * handed to it directly, or placed in the skill manager's slots, from which the label reads its
 * own. Firing a pot redraws its slot, so anything needed from the old skill must be read first.
 */
#include "PotFixture.h"
#include "common/ThemeManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "pots/PotRewardController.h"

namespace {

class PotLabelTest : public PotTest {
 protected:
  engine::GameObject& Label(int potIndex) { return *BottomPot(potIndex).Find("Reward"); }
  engine::GameObject& Icon(int potIndex) { return *Label(potIndex).Find(PotRewardController::ICON_NAME); }
  engine::GameObject& TextChild(int potIndex) {
    return *Label(potIndex).Find(PotRewardController::TEXT_NAME);
  }
};

TEST_F(PotLabelTest, ShowsEachKindOfSkill) {
  StartEmptyBoard();
  auto& label = *Label(1).GetComponent<PotRewardController>();
  // Copied before the first update, because updates move the icon and each expected position is
  // measured from the laid-out one.
  const engine::Vec2 laidOut = label.mImageOriginalPos;
  // The field drop is how far the icon sits below its laid-out place, and shown is compared only
  // when text is true. The last row has an unknown reward type, which gets the token icon but
  // keeps its amount.
  const struct {
    int rewardType, id;
    float amount;
    int extraId;
    const char* icon;
    engine::Vec2 size;
    float drop;
    bool text;
    const char* shown;
  } cases[] = {
      {1, 1, 0.5f, 0, "icon_coin", {54, 54}, 0, true, "0.5"},
      {2, 1, 50, 0, "icon_token", {54, 54}, 0, true, "50"},
      {3, 1, 2, 0, "icon_ball", {54, 54}, 0, true, "2"},
      {4, 1, 1, 108, "fruit_108", {54, 54}, 0, true, "1"},
      {0, 3, 0, 0, "icon_obstacle_to_token", {96, 36}, 0, true, PotRewardController::OBSTACLE_TO_TOKEN_TEXT},
      {0, 2, 0, 0, "icon_coin_brick", {75, 72}, 30, false, ""},
      {9, 1, 7, 0, "icon_token", {54, 54}, 0, true, "7"},
  };
  for (const auto& c : cases) {
    Skill s;
    s.rewardType = c.rewardType;
    s.id = c.id;
    s.rewardAmount = c.amount;
    s.extraId = c.extraId;
    // One label takes all the rows in turn, so the row after the coin brick also proves that size,
    // position and text are restored: 75 by 72 goes back to 54 by 54, and the drop of 30 to 0.
    label.UpdateSkillUI(s);
    SCOPED_TRACE(c.icon);
    EXPECT_EQ(Icon(1).GetComponent<engine::Image>()->sprite->name, c.icon);
    EXPECT_EQ(Icon(1).GetComponent<engine::RectTransform>()->sizeDelta(), c.size);
    EXPECT_EQ(Icon(1).transform().localPosition().xy(), (engine::Vec2{laidOut.x, laidOut.y - c.drop}));
    EXPECT_EQ(TextChild(1).activeSelf(), c.text);
    if (c.text) {
      EXPECT_EQ(TextChild(1).GetComponent<engine::Text>()->text, c.shown);
    }
  }
  // An unknown board effect changes the icon only: size, place and text stay as the coin-brick
  // skill left them.
  Skill coinBricks;
  coinBricks.id = Skill::ADD_COIN_BRICK_ID;
  label.UpdateSkillUI(coinBricks);
  Skill unknown;
  unknown.id = 9;
  label.UpdateSkillUI(unknown);
  EXPECT_EQ(Icon(1).GetComponent<engine::Image>()->sprite->name, "icon_token");
  EXPECT_EQ(Icon(1).GetComponent<engine::RectTransform>()->sizeDelta(), (engine::Vec2{75, 72}));
  EXPECT_EQ(Icon(1).transform().localPosition().y, laidOut.y - 30);
  EXPECT_FALSE(TextChild(1).activeSelf());
}

TEST_F(PotLabelTest, FruitLabelShowsTheFruitTheHitWillAward) {
  StartEmptyBoard();
  // With 75 coins the first weight applies and token or fruit rows are not filtered out, so the
  // single row below is sure to be drawn.
  pm().mPlayerData.mCoin = 75;
  Skill fruit;
  fruit.rewardType = SkillManager::ITEM_FRUIT;
  fruit.rewardAmount = 1;
  fruit.ratio_1 = 1;
  skills().mSkillList = {fruit};
  skills().UpdatePotSkillWithIndex(4);
  // The slot was refilled directly, without a pot firing, so the label is told to read it again.
  Label(4).GetComponent<PotRewardController>()->UpdateSkill();
  // Saved before the pot fires, since firing draws a new skill, with a new fruit id, into the same
  // slot.
  const int fruitId = skills().GetPotSkillWithIndex(4).extraId;
  EXPECT_EQ(Icon(4).GetComponent<engine::Image>()->sprite->name, "fruit_" + std::to_string(fruitId));
  skills().UseSkillWithPotIndex(4);
  EXPECT_EQ(pm().GetPlayerFruitWithID(fruitId), 1);
}

TEST_F(PotLabelTest, EveryLabelRefreshesFromItsOwnSlotWhenAnyPotFires) {
  StartEmptyBoard();
  // Four different amounts, 0.1 to 0.4, so a label that reads a neighbour's slot shows the wrong
  // text.
  for (int pot = 1; pot <= 4; ++pot) GiveCoinSkill(pot, static_cast<float>(pot) / 10);
  skills().UseSkillWithPotIndex(2);
  for (int pot = 1; pot <= 4; ++pot)
    EXPECT_EQ(TextChild(pot).GetComponent<engine::Text>()->text,
              PotRewardController::AmountText(skills().GetPotSkillWithIndex(pot).rewardAmount));
  // A literal check that pot 1 was not redrawn and that the formatting is right; the loop compares
  // with AmountText's own output.
  EXPECT_EQ(TextChild(1).GetComponent<engine::Text>()->text, "0.1");
}

TEST_F(PotLabelTest, BottomPotLightFollowsTheTheme) {
  StartEmptyBoard();
  engine::GameObject& visual = PotVisual(BottomPot(1));
  auto* pot = visual.GetComponent<BottomPotController>();
  auto lights = [&] {
    return std::pair{visual.Find(PotController::LIGHT_NAME)->activeSelf(),
                     visual.Find(BottomPotController::ALT_LIGHT_NAME)->activeSelf()};
  };
  EXPECT_EQ(lights(), std::pair(false, false));
  pot->SetPotLightEnable(true);
  EXPECT_EQ(lights(), std::pair(true, false));
  ThemeManager::Instance()->Theme = ThemeManager::ALT_LIGHT_THEME;
  // The ordinary light is still on from before the theme change, so this call has to switch it off
  // as well as light the other one.
  pot->SetPotLightEnable(true);
  EXPECT_EQ(lights(), std::pair(false, true));
  pot->SetPotLightEnable(false);
  EXPECT_EQ(lights(), std::pair(false, false));
}
}  // namespace
