// The game as a player clicks and taps it: a press that the user interface takes never drops a
// ball, closing a panel returns to the board, Esc closes the top panel, the margins beside the
// board are not the board.
#include <gtest/gtest.h>

#include <string>

#include "GameSceneFixture.h"
#include "app/OverlayCapture.h"
#include "board/GameCanvasController.h"
#include "common/UIPanelName.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "player/HudFruitsController.h"
#include "player/PlayerManager.h"
#include "ui/CanvasManager.h"
#include "ui/FramedPanelController.h"
#include "ui/UIManager.h"

namespace {
using N = UIPanelName;
using engine::Vec2;

// How the press and release of one click reach the game.
enum class ClickKind { MouseOneFrame, MouseTwoFrames, Tap };

class PlayerInputTest : public GameSceneTest {
 protected:
  PlayerManager& pm() { return *PlayerManager::Instance(); }
  bool shown(const char* name) { return UIManager::Instance()->GetUIPanel(name)->gameObject().activeSelf(); }
  bool anyPanelShown() {
    for (const char* name : N::ALL)
      if (shown(name)) return true;
    return false;
  }
  int ballsInFlight() {
    return static_cast<int>(scene().FindGameObjectsWithTag(GameCanvasController::BALL_NAME).size());
  }

  void ClickAs(ClickKind kind, Vec2 at) {
    switch (kind) {
      case ClickKind::MouseOneFrame:  // press and release between two frames, as a quick click
        engine::Input::FeedPointerDown(at);
        engine::Input::FeedPointerUp(at);
        StepFrames(2);
        break;
      case ClickKind::MouseTwoFrames:
        Click(at);
        break;
      case ClickKind::Tap:
        engine::Input::FeedTouch(3, at, engine::TouchPhase::Began);
        engine::Input::FeedTouch(3, at, engine::TouchPhase::Ended);
        StepFrames(2);
        break;
    }
    StepFrames(2);  // the frames after the click must not drop a ball either
  }
  void PressEscape() {
    engine::Input::FeedKeyDown(engine::Input::kKeyEscape);
    StepFrames(1);
  }

  engine::GameObject& Named(engine::GameObject& parent, const char* name) {
    engine::GameObject* go = parent.Find(name);
    EXPECT_NE(go, nullptr) << name;
    return go ? *go : parent;
  }
  engine::GameObject& Board() { return *CanvasManager::Instance()->GetCanvas(CanvasManager::GAME_CANVAS); }
  Vec2 MenuButton() { return ScreenPointOf(Named(Board(), GameCanvasController::MENU_BUTTON_NAME)); }
  Vec2 FruitButton() {
    return ScreenPointOf(
        Named(Named(Board(), GameCanvasController::HUD_FRUITS_NAME), HudFruitsController::FRUIT_BUTTON_NAME));
  }
  Vec2 CloseOf(const char* panel) {
    auto* framed = dynamic_cast<FramedPanelController*>(UIManager::Instance()->GetUIPanel(panel));
    EXPECT_NE(framed, nullptr) << panel;
    return framed ? ScreenPointOf(Named(framed->gameObject(), framed->controlName().c_str())) : Vec2{};
  }
  // An open spot of the board, clear of the HUD and the panels' close controls.
  static constexpr Vec2 kBoardSpot{540, 700};
};

constexpr ClickKind kKinds[] = {ClickKind::MouseOneFrame, ClickKind::MouseTwoFrames, ClickKind::Tap};

TEST_F(PlayerInputTest, ClosingAPanelWithItsCloseControlSpendsNoBall) {
  for (ClickKind kind : kKinds) {
    SCOPED_TRACE(static_cast<int>(kind));
    const int stock = pm().GetPlayerBall();
    ClickAs(kind, MenuButton());
    ASSERT_TRUE(shown(N::UI_PANEL_MENU));
    ClickAs(kind, CloseOf(N::UI_PANEL_MENU));
    EXPECT_FALSE(anyPanelShown());

    ClickAs(kind, FruitButton());
    ASSERT_TRUE(shown(N::UI_PANEL_FRUITS));
    ClickAs(kind, CloseOf(N::UI_PANEL_FRUITS));
    EXPECT_FALSE(anyPanelShown());

    UIManager::Instance()->ShowUI(N::UI_PANEL_AD_TIP);
    StepFrames(1);
    ClickAs(kind, CloseOf(N::UI_PANEL_AD_TIP));
    EXPECT_FALSE(anyPanelShown());
    EXPECT_EQ(pm().GetPlayerBall(), stock);
    EXPECT_EQ(ballsInFlight(), 0);

    // A later, separate press on the board drops a ball.
    ClickAs(kind, kBoardSpot);
    EXPECT_EQ(pm().GetPlayerBall(), stock - 1);
    EXPECT_EQ(ballsInFlight(), 1);
    for (auto* ball : scene().FindGameObjectsWithTag(GameCanvasController::BALL_NAME)) scene().Destroy(*ball);
    StepFrames(1);
  }
}

TEST_F(PlayerInputTest, AtZeroBallsClosingTheOfferReturnsToTheBoard) {
  pm().SetPlayerBall(0);
  for (ClickKind kind : kKinds) {
    SCOPED_TRACE(static_cast<int>(kind));
    ClickAs(kind, kBoardSpot);
    ASSERT_TRUE(shown(N::UI_PANEL_AD_TIP));
    ClickAs(kind, CloseOf(N::UI_PANEL_AD_TIP));
    EXPECT_FALSE(anyPanelShown());
    // Esc closes the offer as well, and the menu button works at zero balls.
    ClickAs(kind, kBoardSpot);
    ASSERT_TRUE(shown(N::UI_PANEL_AD_TIP));
    PressEscape();
    EXPECT_FALSE(anyPanelShown());
    ClickAs(kind, MenuButton());
    EXPECT_TRUE(shown(N::UI_PANEL_MENU));
    EXPECT_FALSE(shown(N::UI_PANEL_AD_TIP));
    ClickAs(kind, CloseOf(N::UI_PANEL_MENU));
    EXPECT_FALSE(anyPanelShown());
  }
  EXPECT_EQ(pm().GetPlayerBall(), 0);
  EXPECT_EQ(ballsInFlight(), 0);
}

TEST_F(PlayerInputTest, EscapeClosesOnlyTheTopPanelAndOtherwiseNothing) {
  const int stock = pm().GetPlayerBall();
  PressEscape();  // nothing open: nothing happens
  EXPECT_FALSE(anyPanelShown());

  ClickAs(ClickKind::MouseOneFrame, MenuButton());
  UIManager::Instance()->ShowUI(N::UI_PANEL_FRUITS);  // opened from the menu, drawn over it
  PressEscape();
  EXPECT_FALSE(shown(N::UI_PANEL_FRUITS));
  EXPECT_TRUE(shown(N::UI_PANEL_MENU));
  EXPECT_EQ(engine::Time::timeScale, 0);  // the menu still pauses
  PressEscape();
  EXPECT_FALSE(anyPanelShown());
  EXPECT_EQ(engine::Time::timeScale, 1);
  EXPECT_EQ(pm().GetPlayerBall(), stock);
}

TEST_F(PlayerInputTest, PressesBesideTheBoardDropNothing) {
  // A 4:3 window: the board's 1080 units are 607.5 pixels in the middle of 1440 (416 to 1024).
  engine::Input::SetScreenSize(1440, 1080);
  const int stock = pm().GetPlayerBall();
  for (float x : {100.f, 1340.f, 410.f, 1030.f}) ClickAs(ClickKind::MouseOneFrame, {x, 400});
  EXPECT_EQ(pm().GetPlayerBall(), stock);
  ClickAs(ClickKind::MouseOneFrame, {420, 400});  // just inside the left edge
  ClickAs(ClickKind::Tap, {1020, 400});           // and the right one
  EXPECT_EQ(pm().GetPlayerBall(), stock - 2);
}

TEST(OverlayCapture, TakesPressesOnItsWindowEvenBeforeItKnowsThePointerIsThere) {
  app::OverlayCapture capture;
  EXPECT_FALSE(capture.TakePress(-1, {50, 50}, false));  // hidden: nothing drawn yet
  capture.SetWindows({{{10, 10}, {210, 150}}});
  // The press arrives with the move onto the window, before the overlay has seen the pointer.
  EXPECT_TRUE(capture.TakePress(-1, {50, 50}, false));
  EXPECT_TRUE(capture.TakeRelease(-1));
  EXPECT_FALSE(capture.TakeRelease(-1));  // one release per press
  EXPECT_FALSE(capture.TakePress(-1, {300, 50}, false));
  EXPECT_FALSE(capture.TakeRelease(-1));                // the game's press keeps its release
  EXPECT_TRUE(capture.TakePress(-1, {300, 50}, true));  // a drag that the overlay holds
  EXPECT_TRUE(capture.TakePress(7, {209, 149}, false));
  EXPECT_FALSE(capture.TakeRelease(8));
  EXPECT_TRUE(capture.TakeRelease(7));
}

}  // namespace
