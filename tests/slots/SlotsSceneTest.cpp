// The machine in the game scene: reels placed at start, the reward-list button, the theme light.
#include <gtest/gtest.h>

#include "board/GameCanvasController.h"
#include "common/ThemeManager.h"
#include "common/UIPanelName.h"
#include "engine/core/GameObject.h"
#include "slots/SlotsController.h"
#include "slots/SlotsItemController.h"
#include "ui/GameSceneFixture.h"
#include "ui/UIManager.h"

namespace {

// Tests the machine inside the full game scene, where the board starts it and the interface lies
// around it. Active() treats a missing child as not active.
class SlotsScene : public GameSceneTest {
 protected:
  SlotsController& slots() {
    return *scene().Find(GameCanvasController::SLOTS_OBJECT_NAME)->GetComponent<SlotsController>();
  }
  bool Active(const char* name) {
    auto* go = slots().gameObject().Find(name);
    return go && go->activeSelf();
  }
};

TEST_F(SlotsScene, ReelsRestOnALosingCombinationOnceTheBoardHasStarted) {
  AdvanceSeconds(0.05);
  ASSERT_EQ(slots().items.size(), 3u);
  int shown[3];
  for (int i = 0; i < 3; ++i) {
    auto* reel = slots().items[i]->GetComponent<SlotsItemController>();
    ASSERT_NE(reel, nullptr);
    const float y = slots().items[i]->transform().localPosition().y;
    // Turns a strip position back into its symbol: y = -324 gives 324 / 108 + 1 = 4. The cast cuts
    // off fractions, so the next check fails for a strip resting between two symbols.
    shown[i] = static_cast<int>(-y / 108) + 1;
    EXPECT_EQ(reel->GetPositionWithIndex(shown[i]).y, y);
  }
  EXPECT_FALSE(shown[0] == shown[1] && shown[1] == shown[2]);
}

TEST_F(SlotsScene, RewardListButtonOpensTheRewardList) {
  const engine::Vec3 at =
      slots().gameObject().Find(SlotsController::REWARD_LIST_BUTTON_NAME)->transform().position();
  // The button's position is measured from the middle of the screen, while Click counts from a
  // corner, so half the screen size is added to each coordinate.
  Click({540 + at.x, 960 + at.y});
  auto* panel = UIManager::Instance()->GetUIPanel(UIPanelName::UI_PANEL_REWARD_LIST);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->gameObject().activeSelf());
}

TEST_F(SlotsScene, LightsShowOnlyUnderTheLightTheme) {
  ThemeManager::Instance()->replaceTheme(ThemeManager::ALT_LIGHT_THEME);
  slots().StartSlots(false);
  StepFrames(2);
  EXPECT_TRUE(Active("Light"));
  EXPECT_FALSE(Active("ThemeLight"));
  // Long enough for the spin to be paid, which the next check confirms. The two lights swap then:
  // one belongs to the turning reels and the other to the machine at rest.
  AdvanceSeconds(5);
  EXPECT_FALSE(slots().mStart);
  EXPECT_FALSE(Active("Light"));
  EXPECT_TRUE(Active("ThemeLight"));

  ThemeManager::Instance()->replaceTheme("");
  // After the theme change neither light may show, even while the reels turn.
  slots().StartSlots(false);
  StepFrames(2);
  EXPECT_FALSE(Active("Light"));
  EXPECT_FALSE(Active("ThemeLight"));
}

}  // namespace
