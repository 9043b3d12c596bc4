/*
 * Checks what a fired skill does: the credit to the player, the counter on screen, the money tip,
 * the word over the pot and changes to the board. Each test writes a skill straight into a slot
 * with Give, fires it through UseSkillWithPotIndex and compares the state with values saved
 * before. Firing redraws the slot, so a skill has to be given again before every use.
 */
#include "PotFixture.h"
#include "board/MoneyTipController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "player/HudCoinController.h"
#include "pots/PotRewardController.h"

namespace {

class SkillEffectsTest : public PotTest {
 protected:
  engine::GameObject& AnimationLayer() { return *board().gameObject().Find(Canvas::ANIMATION_PARENT_NAME); }
  // The newest child of the animation layer with that name.
  engine::GameObject* Newest(const char* name) {
    // The last match wins, as new children are added at the end. Destroyed ones are skipped
    // because they can stay in the list until they are flushed.
    engine::GameObject* found = nullptr;
    for (engine::GameObject* child : AnimationLayer().children())
      if (child->name() == name && !child->destroyed()) found = child;
    return found;
  }
  std::string HudText(const char* hud) {
    return board()
        .gameObject()
        .FindDeep(hud)
        ->Find(HudCoinController::LABEL_NAME)
        ->GetComponent<engine::Text>()
        ->text;
  }
  void Give(int potIndex, int rewardType, int id, float amount, int skillAmount = 0) {
    Skill s;
    s.rewardType = rewardType;
    s.id = id;
    s.rewardAmount = amount;
    s.skillAmount = skillAmount;
    // Set for every skill but of use only to fruit ones; it must match the id whose balance the
    // fruit case reads.
    s.extraId = 105;
    skills().mPotSkills[SkillManager::convertPotIndex(potIndex)] = s;
  }
  // A missing word ends only this helper, so the calling test goes on with its remaining checks.
  void ExpectWord(const char* sprite, engine::Vec2 at) {
    engine::GameObject* word = Newest(Canvas::WORD_EFFECT_NAME);
    ASSERT_NE(word, nullptr);
    // The constant has a seven-character prefix that the loaded sprite's own name lacks.
    EXPECT_EQ(word->GetComponent<engine::SpriteRenderer>()->sprite->name, std::string(sprite).substr(7));
    EXPECT_EQ(word->transform().localPosition().xy(), at);
  }
};

TEST_F(SkillEffectsTest, CoinSkillCreditsShowsAGreenTipAndTheCoinWordOverThePot) {
  StartEmptyBoard();
  skills().SetTokenUpBuffMultiple(2);  // pot skills are never multiplied
  const float coins = pm().GetPlayerCoin();
  Give(3, SkillManager::ITEM_COIN, 1, 0.5f);
  skills().UseSkillWithPotIndex(3);
  EXPECT_FLOAT_EQ(pm().GetPlayerCoin(), coins + 0.5f);
  EXPECT_EQ(HudText(Canvas::HUD_COIN_NAME), HudCoinController::CoinText(pm().GetPlayerCoin()));
  engine::GameObject* tip = Newest(Canvas::MONEY_TIP_NAME);
  ASSERT_NE(tip, nullptr);
  // Pot 3 stands at x 126; the tip appears 180 units below the word, at -880 against -700.
  EXPECT_EQ(tip->transform().localPosition().xy(), (engine::Vec2{126, -880}));
  auto* amount = tip->GetComponent<MoneyTipController>();
  EXPECT_EQ(amount->GetAmountText(), "+0.5");
  EXPECT_EQ(tip->Find(MoneyTipController::LABEL_NAME)->GetComponent<engine::Text>()->color,
            (engine::Color{0, 1, 0, 1}));
  ExpectWord(SkillManager::WORD_COIN, {126, -700});
}

TEST_F(SkillEffectsTest, EachSkillCreditsItsKindAndRefreshesItsCounter) {
  StartEmptyBoard();
  struct Case {
    int rewardType;
    float amount;
    const char* word;
    const char* hud;
    std::function<float()> balance;
    float credit;
  };
  // The amount and the credit differ for balls: 2.9 adds 2, because the fraction is dropped
  // instead of rounded.
  const Case cases[] = {
      {SkillManager::ITEM_TOKEN, 20, SkillManager::WORD_TOKEN, Canvas::HUD_TOKEN_NAME,
       [this] { return pm().GetPlayerToken(); }, 20},
      {SkillManager::ITEM_BALL, 2.9f, SkillManager::WORD_BALL, Canvas::HUD_BALL_NAME,
       [this] { return static_cast<float>(pm().GetPlayerBall()); }, 2},
      {SkillManager::ITEM_FRUIT, 1, SkillManager::WORD_FRUIT, Canvas::HUD_FRUITS_NAME,
       [this] { return static_cast<float>(pm().GetPlayerFruitWithID(105)); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const float before = c.balance();
    // Saved before firing, since the check asks only that the counter's text changes, not what it
    // becomes.
    const std::string hudBefore = HudText(c.hud);
    Give(4, c.rewardType, 1, c.amount);
    skills().UseSkillWithPotIndex(4);
    EXPECT_FLOAT_EQ(c.balance(), before + c.credit);
    EXPECT_NE(HudText(c.hud), hudBefore);
    ExpectWord(c.word, {378, -700});
  }
  // The ball and fruit skills fired after the token one, so finding the token's tip as the newest
  // shows that they made none.
  engine::GameObject* tip = Newest(Canvas::MONEY_TIP_NAME);  // the token tip: yellow
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->Find(MoneyTipController::LABEL_NAME)->GetComponent<engine::Text>()->color,
            (engine::Color{1, 1, 0, 1}));
  EXPECT_EQ(tip->transform().localPosition().xy(), (engine::Vec2{378, -880}));
}

TEST_F(SkillEffectsTest, BoardSkillsChangeTheBoard) {
  StartEmptyBoard();
  Place(20, Canvas::OBSTACLE_TAG);
  Place(21, Canvas::OBSTACLE_TAG);
  Give(1, SkillManager::ITEM_NONE, Skill::OBSTACLE_TO_TOKEN_ID, 0);
  skills().UseSkillWithPotIndex(1);
  // Replaced obstacles are only marked as destroyed until this call, and the tag count could still
  // include them.
  scene().FlushDestroyed();
  EXPECT_EQ(board().GetItemCountWithTag(Canvas::OBSTACLE_TAG), 0);
  EXPECT_EQ(board().GetItemCountWithTag(Canvas::TOKEN_TAG), 2);
  ExpectWord(SkillManager::WORD_OBSTACLE_TO_TOKEN, {-378, -700});

  // Counted first so that the check measures only the bricks this skill adds, here the 3 passed as
  // skillAmount.
  const int coinBricks = board().GetItemCountWithTag(Canvas::COIN_TAG);
  Give(0, SkillManager::ITEM_NONE, Skill::ADD_COIN_BRICK_ID, 0, 3);  // the moving pot's index: slot 0
  skills().UseSkillWithPotIndex(0);
  // The bricks are not all expected at once, so the count waits a second.
  AdvanceSeconds(1);
  EXPECT_EQ(board().GetItemCountWithTag(Canvas::COIN_TAG), coinBricks + 3);
  ExpectWord(SkillManager::WORD_COIN_BRICK, {-378, -700});
}

TEST_F(SkillEffectsTest, UnknownBoardSkillFiresNothingButThePotStillDrawsAndLabelsRefresh) {
  StartEmptyBoard();
  const float coins = pm().GetPlayerCoin(), tokens = pm().GetPlayerToken();
  // A word or a money tip would be a new child of this layer, so an unchanged count rules out
  // both.
  const int words = static_cast<int>(AnimationLayer().children().size());
  // The amount of 5 is there to be ignored: if the skill were treated as a coin or token reward, a
  // balance would change.
  Give(2, SkillManager::ITEM_NONE, 9, 5);
  skills().UseSkillWithPotIndex(2);
  EXPECT_EQ(pm().GetPlayerCoin(), coins);
  EXPECT_EQ(pm().GetPlayerToken(), tokens);
  EXPECT_EQ(static_cast<int>(AnimationLayer().children().size()), words);
  const Skill& next = skills().GetPotSkillWithIndex(2);
  // Even a skill without effect is used up, so the slot must hold a new one and the label must
  // show its amount.
  EXPECT_NE(next.id, 9);
  EXPECT_EQ(BottomPot(2).Find("Reward")->Find("Text")->GetComponent<engine::Text>()->text,
            PotRewardController::AmountText(next.rewardAmount));
}
}  // namespace
