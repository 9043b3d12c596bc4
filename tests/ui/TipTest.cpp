/*
 * Checks how long a toast from GameTool::ShowTip keeps the tip canvas active, stepping time to
 * just before and just after its expiry. The TipTest cases look up canvas and label afresh on each
 * check, while the last case uses a bare scene.
 */
#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "common/GameTool.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "ui/CanvasManager.h"
#include "ui/TipController.h"

namespace {

class TipTest : public GameSceneTest {
 protected:
  engine::GameObject& tipCanvas() { return *CanvasManager::Instance()->GetCanvas(CanvasManager::TIP_CANVAS); }
  std::string message() {
    return tipCanvas().FindDeep(TipController::LABEL_NAME)->GetComponent<engine::Text>()->text;
  }
};

TEST_F(TipTest, ToastClosesOnRealTimeWhilePaused) {
  GameTool::PauseGame();
  GameTool::ShowTip("hello", 1.5f);
  EXPECT_TRUE(tipCanvas().activeSelf());
  EXPECT_EQ(message(), "hello");
  AdvanceSeconds(1.4);
  EXPECT_TRUE(tipCanvas().activeSelf());
  // Brings the total to 1.6 s, just past the 1.5 s duration.
  AdvanceSeconds(0.2);
  EXPECT_FALSE(tipCanvas().activeSelf());
}

TEST_F(TipTest, ANewerToastGetsItsWholeTimeAndTheEarlierTimerClosesNothing) {
  GameTool::ShowTip("first", 1.5f);
  AdvanceSeconds(1.0);
  GameTool::ShowTip("second", 1.5f);
  EXPECT_EQ(message(), "second");
  // Now 1.55 s after the first tip but only 0.55 s into the second, so a leftover timer would show
  // here.
  AdvanceSeconds(0.55);
  EXPECT_TRUE(tipCanvas().activeSelf());  // the first tip's timer has passed
  AdvanceSeconds(1.0);
  EXPECT_FALSE(tipCanvas().activeSelf());
}

TEST(TipWithoutCanvas, ShowTipBeforeTheRegistryDoesNothing) {
  engine::Scene scene;
  engine::Scene::SetCurrent(&scene);
  GameTool::ShowTip("nobody listens", 1);
  EXPECT_EQ(scene.objectCount(), 0u);
  // The scene is a local, so the current pointer must be cleared before it is destroyed.
  engine::Scene::SetCurrent(nullptr);
}

}  // namespace
