/*
 * Plays the spin-again panel in the real game scene, from the offer after a losing spin to the
 * paid spin that a watched video earns. The tests press the panel's own controls, steer the
 * simulated ad SDK, and then read the machine's state, its saved count of paid spins and the
 * pending rewards. Once the machine has taken a paid spin, it is expected to be gone from the
 * pending rewards and held under the saved count until it is paid.
 */
#include <gtest/gtest.h>

#include "board/GameCanvasController.h"
#include "common/GameTool.h"
#include "engine/ui/Button.h"
#include "player/DataManager.h"
#include "player/PendingRewards.h"
#include "player/PlayerManager.h"
#include "services/GameAd.h"
#include "services/SimulatedAdsSdk.h"
#include "slots/ADSlotsAgainTipPanelController.h"
#include "slots/SlotsController.h"
#include "ui/GameSceneFixture.h"
#include "ui/UIManager.h"

namespace {
using P = ADSlotsAgainTipPanelController;

class SlotsAgainPanelTest : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    PlayerManager::Instance()->mPlayerData.loginDay = 10;  // past the scripted days
    AdvanceSeconds(2);                                     // the first video has loaded
  }
  SimulatedAdsSdk& sdk() { return scene().GetOrCreateSystem<SimulatedAdsSdk>(); }
  SlotsController& slots() {
    return *GameTool::GetGameCanvasController()
                ->gameObject()
                .FindDeep(GameCanvasController::SLOTS_OBJECT_NAME)
                ->GetComponent<SlotsController>();
  }
  P& panel() {
    return *static_cast<P*>(UIManager::Instance()->GetUIPanel(UIPanelName::UI_PANEL_AD_SLOTS_AGAIN));
  }
  bool shown() { return panel().gameObject().activeSelf(); }
  void Open() {
    UIManager::Instance()->ShowUI(UIPanelName::UI_PANEL_AD_SLOTS_AGAIN);
    StepFrames(1);
  }
  // Needs an open panel and a loaded video. A failed ASSERT here leaves only this helper, so the
  // calling test goes on to its own checks.
  void WatchVideo() {
    panel().button->onClick.Invoke();
    ASSERT_TRUE(sdk().showing());
    AdvanceSeconds(2);
    sdk().Close();  // early: still pays
    StepFrames(1);
  }
  // mStart falls once the spin is paid. The limit of 1200 frames turns a spin that never ends into
  // a failure instead of an endless loop.
  void RunUntilPaid() {
    for (int i = 0; i < 1200 && slots().mStart; ++i) StepFrames(1);
    ASSERT_FALSE(slots().mStart);
  }
  int SavedPaidSpins() { return DataManager::GetInt(SlotsController::PAID_SPINS_KEY, 0); }
};

TEST_F(SlotsAgainPanelTest, ALosingSpinOffersOneMoreASecondLater) {
  slots().mSlotsConfigs.clear();  // every draw loses
  ASSERT_TRUE(GameTool::GetGameCanvasController()->StartSlots(false));
  RunUntilPaid();
  EXPECT_FALSE(shown());
  // The offer comes about a second after the payment, so it is still hidden right after the spin
  // and shown 1.1 seconds later.
  AdvanceSeconds(1.1);
  EXPECT_TRUE(shown());
}

TEST_F(SlotsAgainPanelTest, AVideoWatchedWhileTheMachineIsIdleStartsAPaidSpinAtOnce) {
  Open();
  WatchVideo();
  EXPECT_FALSE(shown());
  EXPECT_TRUE(slots().mStart);
  EXPECT_TRUE(slots().mStartWithAgain);
  EXPECT_EQ(SavedPaidSpins(), 1);  // held by the machine until paid
  EXPECT_TRUE(PendingRewards::Entries().empty());
  RunUntilPaid();
  EXPECT_EQ(SavedPaidSpins(), 0);
}

TEST_F(SlotsAgainPanelTest, AVideoWatchedWhileTheReelsTurnQueuesTheSpin) {
  // The free spin occupies the machine, so the paid one has to wait: Times() counts it as queued
  // and the saved count agrees.
  ASSERT_TRUE(GameTool::GetGameCanvasController()->StartSlots(false));
  Open();
  WatchVideo();
  EXPECT_EQ(slots().Times(), 1);
  EXPECT_EQ(SavedPaidSpins(), 1);
  EXPECT_FALSE(shown());
  EXPECT_TRUE(PendingRewards::Entries().empty());
}

TEST_F(SlotsAgainPanelTest, NoVideoOrAFailedOneStartsNothingAndTheCloseControlShowsNoInterstitial) {
  Open();
  // Two ways to earn nothing: first the loaded video fails to display, then no video is available.
  // The panel has to stay open after both, so the player can try again.
  sdk().displayFails = true;
  panel().button->onClick.Invoke();
  StepFrames(2);
  EXPECT_TRUE(shown());
  sdk().displayFails = false;
  sdk().fill = false;
  AdvanceSeconds(1);
  ASSERT_FALSE(GameAd::Instance()->HasVideo());
  panel().button->onClick.Invoke();
  StepFrames(2);
  EXPECT_TRUE(shown());
  EXPECT_FALSE(slots().mStart);
  EXPECT_EQ(slots().Times(), 0);

  AdvanceSeconds(20);
  for (int i = 0; i < 50; ++i) {
    // -100 is a marker: an interstitial shown by the close control would overwrite it. Fifty
    // rounds also catch one that comes up only on some closes.
    GameAd::Instance()->mLastFullTime = -100;
    panel().OnCloseBtnClicked();
    EXPECT_EQ(GameAd::Instance()->mLastFullTime, -100);
    Open();
  }
  EXPECT_FALSE(slots().mStart);
}

TEST_F(SlotsAgainPanelTest, ASpinWhoseVideoEndedInARunThatStoppedRunsAtTheNextStart) {
  PendingRewards::Add(PendingRewards::SLOTS_RESPIN, 1);  // the run stopped before the machine took it
  RestartScene();
  ReopenSettings();
  scene::BuildGameScene(scene());
  StepFrames(2);
  EXPECT_TRUE(PendingRewards::Entries().empty());
  // After two frames the spin may still be queued (1 + 0) or already running (0 + 1). The sum is 1
  // either way, so a lost or doubled spin fails.
  EXPECT_EQ(slots().Times() + (slots().mStart ? 1 : 0), 1);
  EXPECT_EQ(SavedPaidSpins(), 1);
}

}  // namespace
