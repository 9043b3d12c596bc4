/*
 * Checks how a canvas turns screen pixels into its own units, where anchored children end up, and
 * which images a raycast finds at a point. Canvases and images come from the fixture, whose
 * canvases match height on a 1080 x 1920 screen, so the scale is 1 and Screen() only moves the
 * origin from the centre. Screen() holds for that size alone, so the tests that use other sizes
 * work with explicit numbers.
 */
#include <cmath>

#include "UiFixture.h"

using engine::Vec2;

struct ScalerCase {
  Vec2 screen;
  float match;
  float scale;
  Vec2 canvasSize;
};

TEST_F(UiTest, ScalerFitsReferenceToScreen) {
  const ScalerCase cases[] = {
      {{1080, 1920}, 0, 1, {1080, 1920}},
      {{1080, 1920}, 1, 1, {1080, 1920}},
      {{540, 960}, 1, 0.5f, {1080, 1920}},
      {{1080, 2340}, 0, 1, {1080, 2340}},                              // match width: taller canvas
      {{1080, 2340}, 1, 2340.f / 1920, {1080 * 1920.f / 2340, 1920}},  // match height: narrower canvas
  };
  engine::Canvas& canvas = MakeCanvas("canvas", 0);
  for (const ScalerCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
    canvas.GetComponent<engine::CanvasScaler>()->matchWidthOrHeight = c.match;
    // Matching height on 1080 x 2340 gives 2340 / 1920 = 1.21875, so the canvas is 1080 / 1.21875
    // = 886.15 units wide and still 1920 high.
    EXPECT_NEAR(canvas.scaleFactor(c.screen), c.scale, 1e-4);
    EXPECT_NEAR(canvas.size(c.screen).x, c.canvasSize.x, 0.05);
    EXPECT_NEAR(canvas.size(c.screen).y, c.canvasSize.y, 0.05);
    // Screen <-> canvas mapping round-trips and puts the screen centre at the canvas origin.
    const Vec2 p = canvas.CanvasToScreen({100, -200}, c.screen);
    const Vec2 back = canvas.ScreenToCanvas(p, c.screen);
    EXPECT_NEAR(back.x, 100, 1e-3);
    EXPECT_NEAR(back.y, -200, 1e-3);
    EXPECT_NEAR(canvas.ScreenToCanvas(c.screen * 0.5f, c.screen).x, 0, 1e-4);
  }
}

TEST_F(UiTest, AnchoredChildrenFollowTheScreenSize) {
  engine::Canvas& canvas = MakeCanvas("canvas", 0);
  canvas.GetComponent<engine::CanvasScaler>()->matchWidthOrHeight = 0;
  auto& bar = scene->CreateGameObject("bar", &canvas.gameObject());
  auto& rt = bar.AddComponent<engine::RectTransform>();
  rt.SetAnchors({0, 1}, {1, 1});  // stretched along the top edge
  rt.SetPivot({0.5f, 1});
  // The size delta adds to the span of the anchors: 1080 - 40 = 1040 wide, while both y anchors
  // are 1, so 100 is the whole height.
  rt.SetSizeDelta({-40, 100});
  rt.SetAnchoredPosition({0, -10});
  // Local positions count from the canvas centre, so the top edge is at 1920 / 2 = 960.
  EXPECT_NEAR(bar.transform().localPosition().y, 960 - 10, 1e-3);
  EXPECT_NEAR(rt.size().x, 1040, 1e-3);

  engine::Input::SetScreenSize(1080, 2340);
  // Matching width keeps the scale at 1 and makes the canvas 2340 high, which moves the top edge
  // to 1170.
  canvas.Layout();
  EXPECT_NEAR(bar.transform().localPosition().y, 1170 - 10, 1e-3);
  EXPECT_NEAR(rt.anchoredPosition().y, -10, 1e-3);

  // Moving the object directly (as a tween does) is a new anchored position.
  bar.transform().SetLocalPosition({0, 1000, 0});
  EXPECT_NEAR(rt.anchoredPosition().y, 1000 - 1170, 1e-3);
}

TEST_F(UiTest, RaycastReturnsElementsTopFirst) {
  engine::Canvas& back = MakeCanvas("back", 0);
  engine::Canvas& front = MakeCanvas("front", 5);
  engine::Image& floor = MakeImage("floor", back.gameObject(), {1080, 1920});
  engine::Image& panel = MakeImage("panel", back.gameObject(), {400, 400});
  MakeImage("icon", panel.gameObject(), {100, 100}, {50, 0});  // drawn after its parent
  MakeImage("overlay", front.gameObject(), {200, 200});
  engine::Image& ghost = MakeImage("ghost", front.gameObject(), {300, 300});
  // This image and the hidden one cover the first probe point but must not show up in its hits.
  ghost.raycastTarget = false;
  engine::Image& hidden = MakeImage("hidden", front.gameObject(), {300, 300});
  hidden.gameObject().SetActive(false);

  auto names = [&](Vec2 canvasPoint) {
    std::vector<std::string> out;
    for (const auto& hit : events->RaycastAll(Screen(canvasPoint))) out.push_back(hit.gameObject->name());
    return out;
  };
  // The icon spans x 0..100 and the overlay -100..100, so x = 60 meets both and x = -150 below
  // meets neither.
  EXPECT_EQ(names({60, 10}), (std::vector<std::string>{"overlay", "icon", "panel", "floor"}));
  EXPECT_EQ(names({-150, 0}), (std::vector<std::string>{"panel", "floor"}));
  EXPECT_EQ(names({500, 900}), (std::vector<std::string>{"floor"}));
  EXPECT_TRUE(names({600, 0}).empty());  // off the screen-sized floor

  // The later sibling is on top within a canvas; a higher sorting order beats the hierarchy.
  panel.gameObject().SetAsFirstSibling();
  floor.gameObject().SetAsLastSibling();
  // Entry 0 is still the overlay, because its canvas has order 5 against 0.
  EXPECT_EQ(names({60, 10}).at(1), "floor");
  back.sortingOrder = 10;
  EXPECT_EQ(names({60, 10}).front(), "floor");

  // Over an element, the pointer query says so.
  engine::Input::FeedPointerMove(Screen({0, 0}));
  EXPECT_TRUE(events->IsPointerOverGameObject());
}

TEST_F(UiTest, RotatedAndScaledElementsAreHitInTheirOwnShape) {
  engine::Canvas& canvas = MakeCanvas("canvas", 0);
  engine::Image& bar = MakeImage("bar", canvas.gameObject(), {400, 40});
  // The bar now covers x -20..20 and y -200..200, so (150, 0) misses although the unturned bar
  // would contain it.
  bar.transform().SetLocalRotation(90);  // now 40 wide, 400 high
  EXPECT_TRUE(events->RaycastAll(Screen({150, 0})).empty());
  EXPECT_EQ(events->RaycastAll(Screen({0, 150})).size(), 1u);
  // The scale acts along the bar's own axes: its height of 40 becomes 80 and turns into x -40..40,
  // which takes in x = 35.
  bar.transform().SetLocalScale({1, 2, 1});  // 80 wide after the rotation
  EXPECT_EQ(events->RaycastAll(Screen({35, 0})).size(), 1u);
}
