// Every window shape from 9:21 to 16:9 shows the whole board, the four counters and the menu
// button; on tall screens the sky and ground reach the screen's edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <string>

#include "GameSceneFixture.h"
#include "board/GameCanvasController.h"
#include "board/GameSceneController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/View.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/HudBallController.h"
#include "player/HudCoinController.h"
#include "player/PlayerManager.h"
#include "ui/AdapterController.h"
#include "ui/CanvasManager.h"

namespace {
using engine::Vec2;
using C = GameCanvasController;

// In pixels, with y growing upwards, so min is the lower left corner.
struct ScreenRect {
  Vec2 min, max;
};

class ScreenFitTest : public GameSceneTest {
 protected:
  // The frame lets the scene adapt to the new size before anything is measured.
  void Resize(int w, int h) {
    engine::Input::SetScreenSize(w, h);
    StepFrames(1);
  }
  static Vec2 Screen() { return engine::Canvas::CurrentScreen(); }
  static bool Inside(const ScreenRect& r) {
    constexpr float slack = 0.5f;  // rounding
    return r.min.x >= -slack && r.min.y >= -slack && r.max.x <= Screen().x + slack &&
           r.max.y <= Screen().y + slack;
  }
  // A UI object's rectangle on the screen.
  static ScreenRect OnScreen(engine::GameObject& go) {
    // The object needs a Graphic, which leads to its canvas. Layout runs first so that the corners
    // belong to the current window size.
    engine::Canvas* canvas = go.GetComponent<engine::Graphic>()->rootCanvas();
    canvas->Layout();
    engine::Vec3 corners[4];
    go.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    // Corners run clockwise from the top left, so 3 is the lower left and 1 the upper right.
    const Vec2 a = canvas->WorldToScreen(corners[3], Screen()),
               b = canvas->WorldToScreen(corners[1], Screen());
    return {a, b};
  }
  static ScreenRect SpriteOnScreen(engine::GameObject& go) {
    engine::Vec3 corners[4];
    EXPECT_TRUE(go.GetComponent<engine::SpriteRenderer>()->WorldCorners(corners));
    // Sprites lie in the world rather than on a canvas, so the view converts them; the corner
    // order is the same.
    const Vec2 a = engine::View::WorldToScreen(corners[3], Screen()),
               b = engine::View::WorldToScreen(corners[1], Screen());
    return {a, b};
  }
  engine::GameObject& BoardChild(const char* name) {
    engine::GameObject* board = CanvasManager::Instance()->GetCanvas(CanvasManager::GAME_CANVAS);
    engine::GameObject* go = board->Find(name);
    EXPECT_NE(go, nullptr) << name;
    // Falling back to the board keeps a missing child a recorded failure instead of a null
    // dereference.
    return go ? *go : *board;
  }
};

struct Size {
  int w, h;
};
// Phones (20:9, 9:16, 9:21 and narrower), tablets and desktop windows.
constexpr Size kSizes[] = {{1080, 2400}, {1080, 1920}, {1440, 1080}, {900, 600}, {432, 960},
                           {360, 900},   {900, 2100},  {1920, 1080}, {180, 320}, {540, 960}};

TEST_F(ScreenFitTest, BoardCountersAndMenuButtonAreInsideEveryWindowShape) {
  for (const Size s : kSizes) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    Resize(s.w, s.h);
    for (const char* name : {C::HUD_BALL_NAME, C::HUD_COIN_NAME, C::HUD_TOKEN_NAME, C::HUD_FRUITS_NAME,
                             C::MENU_BUTTON_NAME, C::BALL_RECOVER_LABEL_NAME})
      EXPECT_TRUE(Inside(OnScreen(BoardChild(name)))) << name;
    // The board's corners, and a touch at its edges lands on them.
    const Vec2 low = engine::View::WorldToScreen({-540, -960}, Screen());
    // In a 1440x1080 window the height decides: 1080 / 1920 = 0.5625 pixels a unit, which puts the
    // board's side edges at x = 416.25 and 1023.75.
    const Vec2 high = engine::View::WorldToScreen({540, 960}, Screen());
    EXPECT_TRUE(Inside({low, high}));
    // A round trip from board to screen and back must return the same edge to within a thousandth
    // of a unit.
    EXPECT_NEAR(GameSceneController::ScreenToBoard(low).x, -540, 1e-3);
    EXPECT_NEAR(GameSceneController::ScreenToBoard(high).y, 960, 1e-3);
    // The counters stay in one row, above the board's release height.
    const float row = OnScreen(BoardChild(C::HUD_BALL_NAME)).min.y;
    EXPECT_FLOAT_EQ(OnScreen(BoardChild(C::HUD_FRUITS_NAME)).min.y, row);
    EXPECT_GT(row, engine::View::WorldToScreen({0, 560}, Screen()).y);
  }
}

TEST_F(ScreenFitTest, OnTallScreensTheCloudBandAndGroundReachTheEdges) {
  AdapterController& adapter = *AdapterController::Instance();
  // The first two are taller than the board's 9:16: at 1080x2520 there are 600 pixels of height to
  // fill beyond it. The last matches the board exactly and has none.
  for (const Size s : {Size{1080, 2520}, Size{432, 960}, Size{1080, 1920}}) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    Resize(s.w, s.h);
    EXPECT_NEAR(SpriteOnScreen(*adapter.top_sky).max.y, s.h, 1);
    // The ground may run past the bottom edge, while the cloud band above has to end within a
    // pixel of the top.
    EXPECT_LE(SpriteOnScreen(*adapter.bottom_tree->Find(AdapterController::GROUND_NAME)).min.y, 0);
    const ScreenRect sky = SpriteOnScreen(*adapter.gameObject().Find(AdapterController::BACKGROUND_NAME));
    EXPECT_TRUE(sky.min.y <= 0 && sky.max.y >= s.h && sky.min.x <= 0 && sky.max.x >= s.w);
    // The counters sit on the cloud band at the top, whatever the height.
    const float gap =
        (s.h - OnScreen(BoardChild(C::HUD_COIN_NAME)).max.y) / engine::View::PixelsPerUnit(Screen());
    // The gap is in world units, so one limit suits each window: at 432x960 a unit is 0.4 pixels
    // and 60 units are 24 pixels.
    EXPECT_GT(gap, 0);
    EXPECT_LT(gap, 60);
  }
}

// The number's drawn extent, in world units, beside the plate's parts.
struct Extent {
  float left, right;
};
// Measures the vertices really drawn, not the label's box, which may be wider or narrower than the
// number.
Extent TextExtent(const engine::Text& label) {
  engine::VertexHelper vh;
  label.BuildMesh(vh);
  // The bounds start inside out, so the first vertex sets both of them.
  Extent e{1e9f, -1e9f};
  for (int i = 0; i < vh.currentVertCount(); ++i) {
    const float x = label.transform().TransformPoint(vh.corner(i).position).x;
    e.left = std::min(e.left, x);
    e.right = std::max(e.right, x);
  }
  return e;
}
Extent RectExtent(engine::GameObject& go) {
  engine::Vec3 c[4];
  go.GetComponent<engine::RectTransform>()->GetWorldCorners(c);
  // Corners 0 and 1 are the two ends of the top edge, which is enough for a horizontal extent.
  return {c[0].x, c[1].x};
}

TEST_F(ScreenFitTest, EveryCounterFitsItsPlateAtAnyValueTheRecordHolds) {
  PlayerManager& pm = *PlayerManager::Instance();
  struct Case {
    float coins, tokens;
    int balls;
  };
  // Covers zero, the step to a million, values well beyond it and both ends of the types. As a
  // float 999999.99 is already 1000000, since neighbouring values there are 0.0625 apart.
  for (const Case& c : {Case{0, 0, 0}, Case{999999.99f, 999999, 999999}, Case{12e6f, 12e6f, 1000000},
                        Case{FLT_MAX, FLT_MAX, INT_MAX}, Case{-FLT_MAX, -FLT_MAX, INT_MIN}}) {
    SCOPED_TRACE(c.balls);
    pm.SetPlayerCoin(c.coins);
    pm.SetPlayerToken(c.tokens);
    pm.SetPlayerBall(c.balls);
    StepFrames(1);
    for (const char* name : {C::HUD_BALL_NAME, C::HUD_COIN_NAME, C::HUD_TOKEN_NAME, C::HUD_FRUITS_NAME}) {
      engine::GameObject& plate = BoardChild(name);
      // The plates use the same child name for their labels, so the coin counter's constant serves
      // all four.
      const auto* label = plate.Find(HudCoinController::LABEL_NAME)->GetComponent<engine::Text>();
      const Extent text = TextExtent(*label), room = RectExtent(plate);
      const Extent icon = RectExtent(*plate.Find(C::HUD_ICON_NAME));
      // A label without vertices would keep its inside-out extent and pass both comparisons below,
      // so emptiness is checked separately.
      EXPECT_FALSE(label->text.empty()) << name;
      EXPECT_GE(text.left, icon.right - 1) << name << " " << label->text;
      // Keeps 8 units free at the plate's right end; on the left the number may overlap the icon
      // by at most 1.
      EXPECT_LE(text.right, room.right - 8) << name << " " << label->text;
      // Find gives null on a plate without this button. Where there is one, the number has to end
      // before it, which is tighter than the plate's edge.
      if (engine::GameObject* video = plate.Find(HudBallController::AD_TIP_BUTTON_NAME)) {
        EXPECT_LE(text.right, RectExtent(*video).left) << label->text;
      }
    }
  }
}

}  // namespace
