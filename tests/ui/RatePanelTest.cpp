/*
 * Plays the rate panel by clicking its stars, rate button and close control, then checks what each
 * path leaves behind. Clicking a star sets the pick and fills the stars up to it; the rate button
 * stores that pick with the current time, while closing stores a skip time and leaves the rating
 * as it was. Results are read from the panel's pictures, PlayerManager, the toast and the link
 * opener's records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "common/GameTool.h"
#include "common/UIPanelName.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "player/PlayerManager.h"
#include "ui/FramedPanelController.h"
#include "ui/RatePanelController.h"

namespace {
using N = UIPanelName;
using R = RatePanelController;

class RatePanelTest : public PanelTest {
 protected:
  void OpenRate() { Open(N::UI_PANEL_RATE); }
  engine::GameObject& Star(int i) { return Child(N::UI_PANEL_RATE, R::STAR_PREFIX + std::to_string(i)); }
  engine::GameObject& RateButton() { return Child(N::UI_PANEL_RATE, R::RATE_BUTTON_NAME); }
  engine::GameObject& Close() { return Child(N::UI_PANEL_RATE, FramedPanelController::CLOSE_NAME); }
  R& rate() { return *Panel(N::UI_PANEL_RATE).GetComponent<R>(); }
  PlayerManager& pm() { return *PlayerManager::Instance(); }
  // "full" or "empty" for each star, 1 to 5.
  std::vector<std::string> Stars() {
    std::vector<std::string> looks;
    for (int i = 1; i <= 5; ++i)
      looks.push_back(Star(i).GetComponent<engine::Image>()->sprite->name == "star_full" ? "full" : "empty");
    return looks;
  }
  // Besides returning the state, this checks that the looks agree with it: button and icon are
  // both at alpha 1 when live and both at 0.4 when not.
  bool RateButtonLive() {
    const bool live = RateButton().GetComponent<engine::Button>()->interactable;
    EXPECT_FLOAT_EQ(RateButton().GetComponent<engine::Image>()->color.a, live ? 1.f : 0.4f);
    EXPECT_FLOAT_EQ(RateButton().Find(R::RATE_ICON_NAME)->GetComponent<engine::Image>()->color.a,
                    live ? 1.f : 0.4f);
    return live;
  }
};

TEST_F(RatePanelTest, PickingStarFourThenTwoLeavesTwoFullStars) {
  OpenRate();
  EXPECT_EQ(Stars(), (std::vector<std::string>{"empty", "empty", "empty", "empty", "empty"}));
  ClickOn(Star(4));
  EXPECT_EQ(rate().rate, 4);
  EXPECT_EQ(Stars(), (std::vector<std::string>{"full", "full", "full", "full", "empty"}));
  // A lower second pick has to empty stars 3 and 4 again, not just fill 1 and 2.
  ClickOn(Star(2));
  EXPECT_EQ(rate().rate, 2);
  EXPECT_EQ(Stars(), (std::vector<std::string>{"full", "full", "empty", "empty", "empty"}));
  EXPECT_TRUE(RateButtonLive());
}

TEST_F(RatePanelTest, TheRateButtonCannotBePressedBeforeAStar) {
  OpenRate();
  EXPECT_FALSE(RateButtonLive());
  // Pressing the dead button must leave no trace: the panel stays open, nothing is stored and no
  // toast appears.
  ClickOn(RateButton());
  EXPECT_TRUE(Shown(N::UI_PANEL_RATE));
  EXPECT_EQ(pm().GetPlayerRate(), 0);
  EXPECT_EQ(pm().GetRateTimestamp(), 0);
  EXPECT_EQ(Toast(), "");
}

TEST_F(RatePanelTest, FourStarsThankThePlayerAndFiveOpenTheStorePage) {
  struct Case {
    int stars;
    std::string toast;
    std::vector<std::string> links;
  };
  const Case cases[] = {{4, R::THANKS_TIP, {}}, {5, "", {std::string("1|") + kStore}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stars);
    // Moves the clock on so that the five-star round needs a new timestamp; the one stored by the
    // four-star round would no longer match.
    AdvanceClock(100);
    OpenRate();
    ClickOn(Star(c.stars));
    ClickOn(RateButton());
    EXPECT_EQ(Toast(), c.toast);
    EXPECT_EQ(opener.RecordsSoFar(), c.links);
    EXPECT_FALSE(Shown(N::UI_PANEL_RATE));
    EXPECT_EQ(pm().GetPlayerRate(), c.stars);
    EXPECT_EQ(pm().GetRateTimestamp(), GameTool::GetTimestamp());
    // The picks stay until the next close without rating.
    EXPECT_EQ(rate().rate, c.stars);
    // The thanks of the first round must be gone before the second, which expects no toast at all.
    ClearToast();
  }
}

TEST_F(RatePanelTest, ClosingWithoutRatingStoresTheSkipTimeAndLeavesTheRatingAlone) {
  pm().SetPlayerRate(3);
  pm().SetRateTimestamp(GameTool::GetTimestamp());
  const int64_t ratedAt = pm().GetRateTimestamp();
  // Three days pass (259200 seconds), so the old rating time and the present differ, and a close
  // that rewrote the rating time would be noticed.
  AdvanceClock(3 * 86400);
  OpenRate();
  ClickOn(Star(5));
  ClickOn(Close());
  EXPECT_FALSE(Shown(N::UI_PANEL_RATE));
  EXPECT_EQ(pm().GetRateSkipTimestamp(), GameTool::GetTimestamp());
  EXPECT_EQ(pm().GetPlayerRate(), 3);
  EXPECT_EQ(pm().GetRateTimestamp(), ratedAt);
  // On disk at once: a restart does not bring the prompt back early.
  ReopenSettings();
  // Loads the record again from the reopened settings instead of asking PlayerManager, which could
  // answer from memory.
  EXPECT_EQ(PlayerData::LoadFromPrefab().mRateSKipTimestamp, GameTool::GetTimestamp());
  // Fresh again: empty stars, the rate button off.
  OpenRate();
  EXPECT_EQ(Stars(), (std::vector<std::string>{"empty", "empty", "empty", "empty", "empty"}));
  EXPECT_FALSE(RateButtonLive());
  EXPECT_TRUE(opener.RecordsSoFar().empty());
}

TEST_F(RatePanelTest, AfterSeveralOpeningsOnePressOpensTheStoreOnce) {
  // If each opening added its listeners again, the press after the fourth opening would leave
  // several records; exactly one is expected.
  for (int i = 0; i < 3; ++i) {
    OpenRate();
    ClickOn(Star(5));
    ClickOn(Close());
  }
  OpenRate();
  ClickOn(Star(5));
  ClickOn(RateButton());
  EXPECT_EQ(opener.RecordsSoFar(), (std::vector<std::string>{std::string("1|") + kStore}));
}

TEST_F(RatePanelTest, AStarWithoutANumberAsItsTagChangesNothing) {
  OpenRate();
  ClickOn(Star(3));
  // The star is still found by its name; just the tag, from which the pick is read, stops being a
  // number. The pick therefore stays at 3.
  Star(2).SetTag("two");
  ClickOn(Star(2));
  EXPECT_EQ(rate().rate, 3);
  EXPECT_EQ(Stars(), (std::vector<std::string>{"full", "full", "full", "empty", "empty"}));
}

}  // namespace
