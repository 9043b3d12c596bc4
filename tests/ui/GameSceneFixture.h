#pragma once
// The real game scene, built headless on a 1080 x 1920 screen and started.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "scene/GameScene.h"
#include "support/HeadlessFixture.h"

class GameSceneTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    engine::Input::Reset();
    engine::Input::SetScreenSize(1080, 1920);
    scene::BuildGameScene(scene());
    StepFrames(1);
  }
  void TearDown() override {
    HeadlessTest::TearDown();
    engine::Input::Reset();
  }
  // Presses and releases the pointer at a screen point (pixels, bottom left).
  void Click(engine::Vec2 at) {
    engine::Input::FeedPointerDown(at);
    StepFrames(1);
    engine::Input::FeedPointerUp(at);
    StepFrames(1);
  }
  // Clicks the centre of a UI object.
  void ClickOn(engine::GameObject& go) { Click(ScreenPointOf(go)); }

  // The screen point (pixels) at the centre of a UI object.
  static engine::Vec2 ScreenPointOf(engine::GameObject& go) {
    auto* graphic = go.GetComponent<engine::Graphic>();
    engine::Canvas* canvas = graphic ? graphic->rootCanvas() : nullptr;
    if (!canvas) {
      ADD_FAILURE() << go.name() << " has no canvas";
      return {};
    }
    canvas->Layout();
    return canvas->WorldToScreen(go.transform().position(), engine::Canvas::CurrentScreen());
  }
};
