// Touches drop balls: screen mapping, the ball stock, panels and UI under the finger, the floor.
#include <cmath>

#include "board/BallController.h"
#include "board/BoardFixture.h"
#include "board/GameSceneController.h"
#include "common/GameTool.h"
#include "common/UIPanelName.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "scene/BoardScene.h"
#include "scene/BoardTemplates.h"
#include "ui/CanvasManager.h"

namespace {
// Searches inactive objects too, since a closed panel is inactive. activeInHierarchy also makes a
// panel under a switched-off canvas count as closed; a name that is not found gives false.
bool PanelShown(engine::Scene& s, const char* name) {
  engine::GameObject* panel = s.FindIncludingInactive(name);
  return panel && panel->activeInHierarchy();
}
}  // namespace

// The board's 1080 x 1920 fits inside the screen: height decides from 9:16 wider, width on
// narrower screens.
TEST_F(BoardTest, TouchMapsToTheBoardAsItFitsTheScreen) {
  struct Case {
    int width, height;
    engine::Vec2 pixel;
    float boardX;
  };
  StartBoard();
  EXPECT_EQ(GameTool::GetGameCanvasController(), &board());
  ASSERT_NE(GameTool::GetGameSceneController(), nullptr);
  // The scale is the smaller of width / 1080 and height / 1920, measured from the screen's centre.
  // For 1440 x 1080 it is min(1.333, 0.5625), so the right edge maps to (1440 - 720) / 0.5625 =
  // 1280: beyond the board's own edge at 540, and not clamped. For 1080 x 2340 it is 1, so the
  // left edge maps to -540.
  for (const Case& c :
       {Case{1080, 1920, {540, 960}, 0}, Case{1080, 1920, {1080, 960}, 540}, Case{720, 1280, {720, 640}, 540},
        Case{1080, 2340, {0, 1170}, -540}, Case{1440, 1080, {1440, 540}, 1280}}) {
    engine::Input::SetScreenSize(c.width, c.height);
    const engine::Vec3 at = GameSceneController::ScreenToBoard(c.pixel);
    EXPECT_FLOAT_EQ(at.x, c.boardX) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(at.y, 0);
  }
  // A real touch: the ball starts at the touched column, at the release height.
  engine::Input::SetScreenSize(720, 1280);
  // Pixel 540 of 720 lies 180 right of the centre; at a scale of 2/3 that is board x 270.
  engine::Input::FeedTouch(0, {720 * 0.75f, 640}, engine::TouchPhase::Began);
  StepFrames(1);
  ASSERT_EQ(Balls().size(), 1u);
  const engine::Vec3 start = Balls()[0]->transform().localPosition();
  EXPECT_FLOAT_EQ(start.x, 270);
  EXPECT_FLOAT_EQ(start.y, scene::BoardLayout::RELEASE_Y);
}

TEST_F(BoardTest, LastBallIsSpentThenTheAdTipPanelOpens) {
  // A stock of one makes the first touch spend the last ball and the second one find none.
  StartBoard([](PlayerManager& pm) { pm.mPlayerData.mBall = 1; });
  const int consumed = pm().loginBallConsumption;
  Touch({540, 1200});
  EXPECT_EQ(pm().GetPlayerBall(), 0);
  EXPECT_EQ(Balls().size(), 1u);
  EXPECT_EQ(pm().loginBallConsumption, consumed + 1);
  EXPECT_FALSE(PanelShown(scene(), UIPanelName::UI_PANEL_AD_TIP));

  Touch({300, 1200});
  EXPECT_TRUE(PanelShown(scene(), UIPanelName::UI_PANEL_AD_TIP));
  EXPECT_EQ(Balls().size(), 1u);
  EXPECT_EQ(pm().GetPlayerBall(), 0);
  EXPECT_EQ(pm().loginBallConsumption, consumed + 1);

  // While the panel is open, touches do nothing: not even with balls in stock.
  pm().SetPlayerBall(5);
  // The refilled stock rules out a lack of balls as the reason: only the open panel can hold this
  // touch back.
  Touch({700, 1200});
  EXPECT_EQ(pm().GetPlayerBall(), 5);
  EXPECT_EQ(Balls().size(), 1u);
}

TEST_F(BoardTest, TouchOverTheHudDropsNothing) {
  StartBoard();
  const int before = pm().GetPlayerBall();
  // The token counter plate sits at board (130, 900): pixel (670, 1860) on a 1080 x 1920 screen.
  Touch({670, 1860});
  EXPECT_EQ(pm().GetPlayerBall(), before);
  EXPECT_TRUE(Balls().empty());
  // The same column away from the plate does drop a ball, so it was the plate and not the column
  // that stopped the first touch.
  Touch({670, 1500});
  EXPECT_EQ(pm().GetPlayerBall(), before - 1);
}

TEST_F(BoardTest, OwedBouncyBallsComeFirstFromTouchesAndMultiBall) {
  StartBoard();
  // Two bouncy balls are owed and three balls follow: the single ball takes one, the multi-ball
  // takes the other, and its second ball is an ordinary one.
  skills().mBouncinessBallCount = 2;
  auto material = [](engine::GameObject* ball) {
    return ball->GetComponent<engine::Rigidbody2D>()->sharedMaterial();
  };
  engine::GameObject* first = board().CreateBall({0, 0});
  board().StartMultiBall(2);
  EXPECT_EQ(skills().mBouncinessBallCount, 0);
  const auto balls = Balls();
  ASSERT_EQ(balls.size(), 3u);
  EXPECT_EQ(material(first), scene::BouncyBallMaterial());
  EXPECT_EQ(first->GetComponent<engine::Image>()->sprite->name, "ball_bouncy");
  int bouncy = 0;
  for (auto* ball : balls) bouncy += material(ball) == scene::BouncyBallMaterial();
  EXPECT_EQ(bouncy, 2);
}

TEST_F(BoardTest, MultiBallSpendsNothingAndStaysNearTheCentreLine) {
  StartBoard();
  const int stock = pm().GetPlayerBall();
  board().StartMultiBall(3);
  const auto balls = Balls();
  ASSERT_EQ(balls.size(), 3u);
  for (auto* ball : balls) {
    const float x = ball->transform().localPosition().x;
    EXPECT_LE(std::abs(x), 5.4f);
    // Start positions are whole hundredths of a unit: 3.27 x 100 is 327, which rounding leaves
    // unchanged, while 3.275 would fail.
    EXPECT_FLOAT_EQ(x * 100, std::round(x * 100));
  }
  EXPECT_EQ(pm().GetPlayerBall(), stock);
}

// Both balls are of the ordinary kind and share one material, so values set through `a` must be
// read back through `b`.
TEST_F(BoardTest, SharedBallMaterialChangesEveryBallOfItsKind) {
  StartBoard();
  auto* a = board().CreateBall({-100, 0})->GetComponent<BallController>();
  auto* b = board().CreateBall({100, 0})->GetComponent<BallController>();
  const float bounciness = a->GetBounciness();
  a->ChangeBounciness(0.9f);
  a->ChangeFricition(0.3f);
  EXPECT_FLOAT_EQ(b->GetBounciness(), 0.9f);
  EXPECT_FLOAT_EQ(b->GetFricition(), 0.3f);
  a->ChangeBounciness(bounciness);
}

// With the bricks cleared and the four pots switched off, nothing is left to catch the ball. It
// must still be removed, and must change neither coins, tokens nor the ball stock.
TEST_F(BoardTest, BallThatMissesEverythingLeavesThroughTheFloor) {
  StartBoard();
  ClearBoard();
  for (int pot = 1; pot <= 4; ++pot)
    board().gameObject().Find("BottomPot" + std::to_string(pot))->SetActive(false);
  // Taken before the ball exists, so that the comparisons below cover its whole fall.
  const float coins = pm().GetPlayerCoin(), tokens = pm().GetPlayerToken();
  const int stock = pm().GetPlayerBall();
  board().CreateBall({0, 0});
  AdvanceSeconds(4);
  EXPECT_TRUE(Balls().empty());
  EXPECT_EQ(pm().GetPlayerCoin(), coins);
  EXPECT_EQ(pm().GetPlayerToken(), tokens);
  EXPECT_EQ(pm().GetPlayerBall(), stock);
}
