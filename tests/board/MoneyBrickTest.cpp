// Brick hits: hit points and opacity, the pause after a hit, credits with the buff multiples,
// amount tips, and hits delivered by real contacts.
#include <gmock/gmock.h>

#include <algorithm>

#include "board/BallController.h"
#include "board/BoardFixture.h"
#include "board/MoneyTipController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/BoardTemplates.h"

namespace {
constexpr int kCoinCell = 20;
constexpr int kTokenCell = 21;
constexpr double kPause = 0.25;  // longer than the 0.2 s pause after a hit

float Opacity(MoneyController& brick) { return brick.GetComponent<engine::Image>()->color.a; }
}  // namespace

class MoneyBrickTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    StartBoard();
    ClearBoard();
    Place(kCoinCell, Canvas::COIN_TAG);
    Place(kTokenCell, Canvas::TOKEN_TAG);
  }
  std::vector<MoneyTipController*> Tips() { return scene().FindObjectsOfType<MoneyTipController>(); }
};

TEST_F(MoneyBrickTest, ThreeHitsFadeTheBrickAndTheThirdBreaksItAndFreesTheCell) {
  MoneyController* brick = Brick(kCoinCell);
  ASSERT_NE(brick, nullptr);
  ASSERT_FLOAT_EQ(brick->HP_MAX, 3);
  const float coins = pm().GetPlayerCoin();
  brick->beHit(1);
  EXPECT_FLOAT_EQ(Opacity(*brick), 2.f / 3);
  AdvanceSeconds(kPause);
  brick->beHit(1);
  EXPECT_FLOAT_EQ(Opacity(*brick), 1.f / 3);
  AdvanceSeconds(kPause);
  engine::Ref<MoneyController> ref(brick);
  brick->beHit(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(Brick(kCoinCell), nullptr);
  EXPECT_EQ(board().GetItemsDataWithIndex(kCoinCell), 0);
  EXPECT_NEAR(pm().GetPlayerCoin(), coins + 3 * 0.05f, 1e-5);
  ExpectGridInvariant();
}

TEST_F(MoneyBrickTest, HitsDuringThePauseAfterAHitAreIgnored) {
  MoneyController* brick = Brick(kTokenCell);
  const float tokens = pm().GetPlayerToken();
  brick->beHit(1);
  AdvanceSeconds(0.1);
  brick->beHit(1);
  EXPECT_FLOAT_EQ(brick->GetHp(), 2);
  EXPECT_FLOAT_EQ(pm().GetPlayerToken(), tokens + 5);
  AdvanceSeconds(0.15);  // 0.25 s after the first hit
  brick->beHit(1);
  EXPECT_FLOAT_EQ(brick->GetHp(), 1);
  EXPECT_FLOAT_EQ(pm().GetPlayerToken(), tokens + 10);
}

// A pause counts each frame's delta down in the frames the brick would be updated: it waits while
// the brick is switched off, and every brick's pause ends in its own frame, whatever another does.
TEST_F(MoneyBrickTest, APauseCountsDownOnlyWhileTheBrickIsOnAndEndsInItsOwnFrame) {
  constexpr int kOffCell = 22, kGoneCell = 23, kOffFrames = 5;
  Place(kOffCell, Canvas::TOKEN_TAG);
  Place(kGoneCell, Canvas::TOKEN_TAG);
  StepFrames(1);  // started
  MoneyController* on = Brick(kTokenCell);
  MoneyController* off = Brick(kOffCell);
  engine::Ref<MoneyController> gone(Brick(kGoneCell));
  int pauseFrames = 0;
  for (float left = on->timeInvincible; left >= 0; left -= kFrame) ++pauseFrames;

  for (MoneyController* brick : {on, off, gone.get()}) brick->beHit(1);
  off->SetEnabled(false);
  int onEnded = 0, offEnded = 0;
  for (int frame = 1; frame <= pauseFrames + kOffFrames + 2; ++frame) {
    if (frame == kOffFrames + 1) off->SetEnabled(true);
    if (frame == 3) engine::Destroy(gone->gameObject());
    StepFrames(1);
    if (!on->isInvincible && !onEnded) onEnded = frame;
    if (!off->isInvincible && !offEnded) offEnded = frame;
  }
  EXPECT_EQ(onEnded, pauseFrames);
  EXPECT_EQ(offEnded, pauseFrames + kOffFrames);
  EXPECT_FALSE(gone);
  // Over, it pays again.
  const float tokens = pm().GetPlayerToken();
  on->beHit(1);
  EXPECT_FLOAT_EQ(pm().GetPlayerToken(), tokens + 5);
}

TEST_F(MoneyBrickTest, CreditsFollowTheBuffMultiples) {
  struct Case {
    int cell;
    int multiple;
    float credit;
  };
  for (const Case& c : {Case{kCoinCell, 1, 0.05f}, Case{kCoinCell, 2, 0.1f}, Case{kTokenCell, 1, 5},
                        Case{kTokenCell, 2, 10}}) {
    skills().mCoinUpBuffMultiple = skills().mTokenUpBuffMultiple = c.multiple;
    const float coins = pm().GetPlayerCoin(), tokens = pm().GetPlayerToken();
    Brick(c.cell)->SetHp(3);
    Brick(c.cell)->beHit(1);
    const float gained = c.cell == kCoinCell ? pm().GetPlayerCoin() - coins : pm().GetPlayerToken() - tokens;
    EXPECT_NEAR(gained, c.credit, 1e-5) << c.cell << " x" << c.multiple;
    AdvanceSeconds(kPause);
  }
}

TEST_F(MoneyBrickTest, KillDealsTheWholeHitPointsAndSetHpRestoresOpacity) {
  MoneyController* brick = Brick(kTokenCell);
  brick->SetHp(2.7f);
  brick->Kill();
  EXPECT_NEAR(brick->GetHp(), 0.7f, 1e-5);
  brick->Kill();  // in its pause: nothing
  EXPECT_NEAR(brick->GetHp(), 0.7f, 1e-5);
  brick->SetHp(brick->HP_MAX);
  EXPECT_FLOAT_EQ(Opacity(*brick), 1);
}

TEST_F(MoneyBrickTest, AmountTipRisesGrowsAndGoesAndTheNextHitReusesIt) {
  const float before = pm().GetPlayerCoin();
  Brick(kCoinCell)->beHit(1);
  ASSERT_EQ(Tips().size(), 1u);
  MoneyTipController* tip = Tips()[0];
  EXPECT_EQ(tip->GetAmountText(), "+0.05");
  EXPECT_EQ(tip->transform().localPosition().xy(), board().GetCellPosition(kCoinCell));
  EXPECT_GT(pm().GetPlayerCoin(), before);
  const engine::Vec2 start = board().GetCellPosition(kCoinCell);
  StepPhysics(34);  // it notes its start in its first frame, then rises 2.4 units a step
  EXPECT_EQ(tip->mOriginalPos, start);
  EXPECT_FALSE(tip->mRemoving);
  EXPECT_NEAR(tip->transform().localPosition().y, start.y + 34 * 2.4f, 1e-3);
  EXPECT_NEAR(tip->GetAmountScale().x, 1.04f, 1e-4);
  StepPhysics(1);
  EXPECT_TRUE(tip->mRemoving);
  engine::Ref<MoneyTipController> ref(tip);
  AdvanceSeconds(0.45);
  EXPECT_TRUE(tip->gameObject().activeInHierarchy());
  AdvanceSeconds(0.1);
  EXPECT_FALSE(tip->gameObject().activeInHierarchy());  // gone: back in the board's pool
  ASSERT_TRUE(ref);
  Brick(kCoinCell)->beHit(1);
  ASSERT_EQ(Tips(), std::vector<MoneyTipController*>{tip});
  EXPECT_FALSE(tip->mRemoving);
  EXPECT_EQ(tip->mOriginalPos, start);
  EXPECT_NEAR(tip->GetAmountScale().x, MoneyTipController::START_SCALE, 1e-6);
}

// A ball resting on a brick hits it every 0.2 s: the amounts join the tip still rising from it
// instead of stacking tips into garble; another brick's tip and a later hit get tips of their own.
TEST_F(MoneyBrickTest, HitsWhileATipRisesJoinIt) {
  MoneyController* brick = Brick(kCoinCell);
  brick->beHit(1);
  AdvanceSeconds(kPause);
  brick->beHit(1);
  Brick(kTokenCell)->beHit(1);
  ASSERT_EQ(Tips().size(), 2u);
  std::vector<std::string> texts;
  for (MoneyTipController* tip : Tips()) texts.push_back(tip->GetAmountText());
  EXPECT_THAT(texts, ::testing::UnorderedElementsAre("+0.1", "+5"));
  AdvanceSeconds(0.5);  // the first tip has risen: the next hit shows a new one
  brick->SetHp(brick->HP_MAX);
  brick->beHit(1);
  EXPECT_EQ(Tips().size(), 3u);
}

TEST_F(MoneyBrickTest, AnAmountOverANeighboursRisingAmountStartsAboveIt) {
  board().PlayMoneyTip(engine::Color::White(), {0, 0}, 0.15f, "");
  board().PlayMoneyTip(engine::Color::White(), {30, 10}, 15, "");
  board().PlayMoneyTip(engine::Color::White(), {500, 0}, 5, "");  // far away: stays where it is
  ASSERT_EQ(Tips().size(), 3u);
  for (MoneyTipController* a : Tips())
    for (MoneyTipController* b : Tips())
      if (a != b) {
        EXPECT_FALSE(a->Overlaps(*b)) << a->GetAmountText() << " over " << b->GetAmountText();
      }
  for (MoneyTipController* tip : Tips())
    if (tip->GetAmountText() == "+5") {
      EXPECT_LT(tip->transform().localPosition().y, 1);
    }
}

TEST_F(MoneyBrickTest, TipsByTheRightWallKeepTheirAmountOnTheBoard) {
  constexpr int kRightEdgeCell = 23;
  Place(kRightEdgeCell, Canvas::COIN_TAG);
  Brick(kRightEdgeCell)->beHit(1);
  ASSERT_EQ(Tips().size(), 1u);
  MoneyTipController* tip = Tips()[0];
  StepPhysics(40);  // risen and fully grown
  const auto* label = tip->gameObject().Find(MoneyTipController::LABEL_NAME)->GetComponent<engine::Text>();
  engine::VertexHelper vh;
  label->BuildMesh(vh);
  ASSERT_GT(vh.currentVertCount(), 0);
  float right = -1e9f;
  for (int i = 0; i < vh.currentVertCount(); ++i)
    right =
        std::max(right, board()
                            .transform()
                            .InverseTransformPoint(label->transform().TransformPoint(vh.corner(i).position))
                            .x);
  EXPECT_LE(right, 540);
  EXPECT_GT(right, 500);  // moved only as far as needed
}

TEST_F(MoneyBrickTest, BallFallingOnABrickHitsItThroughPhysics) {
  // Held by reference: a brick that the hits broke is gone, and that counts as hit too.
  engine::Ref<MoneyController> brick(Brick(kCoinCell));
  ASSERT_TRUE(brick);
  const float hpMax = brick->HP_MAX;
  const float coins = pm().GetPlayerCoin();
  board().CreateBall(board().GetCellPosition(kCoinCell));
  AdvanceSeconds(1.5);
  if (brick) {
    EXPECT_LT(brick->GetHp(), hpMax);
  }
  EXPECT_GT(pm().GetPlayerCoin(), coins);
}

TEST_F(MoneyBrickTest, ObstacleOutlastsEveryBall) {
  Place(28, Canvas::OBSTACLE_TAG);
  for (int i = 0; i < 10; ++i) board().CreateBall(board().GetCellPosition(28));
  AdvanceSeconds(4);
  EXPECT_NE(Obstacle(28), nullptr);
  EXPECT_EQ(board().GetItemsDataWithIndex(28), Canvas::OBSTACLE_TAG);
}
