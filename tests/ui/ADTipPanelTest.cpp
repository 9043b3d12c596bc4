/*
 * Drives the out-of-balls panel in the real game scene, with a simulated ad SDK in place of a real
 * one. Each test starts with a loaded video, no balls and the panel open, then acts through the
 * free-video button or the panel's own handlers. Results are read from the player's balances, the
 * panel's labels, the toast and the SDK's state. Time moves only when a test steps frames, which
 * makes delays such as the button block exact.
 */
#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "common/PanelTexts.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/PendingRewards.h"
#include "player/PlayerManager.h"
#include "services/GameAd.h"
#include "services/SimulatedAdsSdk.h"
#include "ui/ADTipPanelController.h"
#include "ui/TipController.h"
#include "ui/UIManager.h"

namespace {
using P = ADTipPanelController;

class ADTipPanelTest : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    AdvanceSeconds(2);                               // the first video has loaded
    player().ChangeBall(-player().GetPlayerBall());  // all spent: the refill clock runs
    Open();
  }
  PlayerManager& player() { return *PlayerManager::Instance(); }
  SimulatedAdsSdk& sdk() { return scene().GetOrCreateSystem<SimulatedAdsSdk>(); }
  P& panel() { return *static_cast<P*>(UIManager::Instance()->GetUIPanel(UIPanelName::UI_PANEL_AD_TIP)); }
  bool shown() { return panel().gameObject().activeSelf(); }
  void Open() {
    UIManager::Instance()->ShowUI(UIPanelName::UI_PANEL_AD_TIP);
    StepFrames(1);
  }
  engine::Button& freeButton() {
    return *panel().nonOrganicObject->FindDeep(P::FREE_AD_NAME)->GetComponent<engine::Button>();
  }
  std::string label(const char* name) {
    return panel().gameObject().FindDeep(name)->GetComponent<engine::Text>()->text;
  }
  std::string toast() {
    // Finds the label even while it is inactive, so this tells what was last written there, not
    // that a toast is still on screen.
    return scene().FindIncludingInactive(TipController::LABEL_NAME)->GetComponent<engine::Text>()->text;
  }
  void TapFree() {
    // Invokes the handler directly, without a pointer press; the extra frame lets its effects
    // reach the scene and counts towards delays measured from the tap.
    freeButton().onClick.Invoke();
    StepFrames(1);
  }
};

TEST_F(ADTipPanelTest, TellsBallsLeftTheNextRefillRefillsLeftAndWhatAVideoGives) {
  EXPECT_TRUE(panel().nonOrganicObject->activeSelf());  // the player manager is never organic-limited
  EXPECT_FALSE(panel().organicObject->activeSelf());
  AdvanceSeconds(1.1);  // the refill tick has counted
  EXPECT_EQ(label(P::BALLS_NAME), "Balls left: 0");
  // rfind from position 0 is a starts-with test. The time after the prefix depends on the running
  // refill clock, so its format is checked in the table below.
  EXPECT_EQ(label(P::NEXT_BALL_NAME).rfind(P::NEXT_BALL_PREFIX, 0), 0u) << label(P::NEXT_BALL_NAME);
  EXPECT_EQ(label(P::REFILLS_NAME), "Video refills left today: 30");
  EXPECT_EQ(label(P::OFFER_NAME), P::OFFER_TEXT);
  player().SetRecoverBallTimes(0);
  StepFrames(1);
  EXPECT_EQ(label(P::OFFER_NAME), P::NO_REFILLS_OFFER_TEXT);

  // Minutes are not padded but seconds are: 299 is 4 * 60 + 59, so 4:59, and 65 is 1:05. A full
  // stock wins over the 100 seconds given with it, and -1 seconds gives an empty text.
  struct Case {
    int ball, max, seconds;
    const char* text;
  } cases[] = {{0, 30, 299, "Next free ball in 4:59"},
               {29, 30, 65, "Next free ball in 1:05"},
               {12, 30, 7, "Next free ball in 0:07"},
               {30, 30, 100, P::STOCK_FULL_TEXT},
               {5, 30, -1, ""}};
  for (const Case& c : cases) EXPECT_EQ(P::NextBallText(c.ball, c.max, c.seconds), c.text) << c.seconds;
}

TEST_F(ADTipPanelTest, AWatchedVideoPaysThirtyBallsAndOneRefillOnceAndClosesWithoutAnInterstitial) {
  TapFree();
  ASSERT_TRUE(sdk().showing());
  AdvanceSeconds(4);
  sdk().Close();  // closed early: still pays
  StepFrames(2);
  EXPECT_EQ(player().GetPlayerBall(), 30);
  EXPECT_EQ(player().GetRecoverBallTimes(), 29);
  EXPECT_FALSE(shown());
  EXPECT_TRUE(PendingRewards::Entries().empty());
  // Leaves time for a late interstitial or a second payment to turn up before the checks below.
  AdvanceSeconds(20);
  EXPECT_FALSE(sdk().showing());  // no interstitial after a reward
  EXPECT_EQ(GameAd::Instance()->mLastFullTime, 0);
  EXPECT_EQ(player().GetPlayerBall(), 30);
}

TEST_F(ADTipPanelTest, AVideoThatIsNotReadyOrFailsToDisplayPaysNothingAndLeavesThePanelOpen) {
  for (const bool notReady : {true, false}) {
    SCOPED_TRACE(notReady ? "not ready" : "display fails");
    // One fault per round: first no video can load but display works, then a video loads but its
    // display fails.
    sdk().fill = !notReady;
    sdk().displayFails = !notReady;
    if (notReady) {
      sdk().ShowRewardedAd(GameAd::Instance()->RewardedAdUnitId, {}, {});  // use up the loaded one
      sdk().Close();
      StepFrames(1);
    }
    // In the second round this is also the time a new video has to load, as the first round used
    // up the old one.
    AdvanceSeconds(1);
    ASSERT_EQ(GameAd::Instance()->HasVideo(), !notReady);
    TapFree();
    StepFrames(2);
    if (notReady) {
      EXPECT_EQ(toast(), RewardedVideoRequest::NO_VIDEO_TIP);
    }
    EXPECT_FALSE(panel().mVideo.mStartRewardVideo);
    EXPECT_EQ(player().GetPlayerBall(), 0);
    EXPECT_EQ(player().GetRecoverBallTimes(), 30);
    EXPECT_TRUE(shown());
    sdk().fill = true;
    sdk().displayFails = false;
  }
}

TEST_F(ADTipPanelTest, WithNoRefillsLeftTheButtonTipsAndClosesWithoutAVideo) {
  player().SetRecoverBallTimes(0);
  TapFree();
  EXPECT_EQ(toast(), P::NO_REFILLS_TIP);
  EXPECT_FALSE(shown());
  EXPECT_FALSE(sdk().showing());
  EXPECT_EQ(player().GetPlayerBall(), 0);
}

TEST_F(ADTipPanelTest, TheShownFreeVideoButtonIsBlockedForHalfASecondAfterATap) {
  sdk().fill = false;
  sdk().ShowRewardedAd(GameAd::Instance()->RewardedAdUnitId, {}, {});
  sdk().Close();
  StepFrames(1);
  TapFree();  // no video: the panel stays open
  EXPECT_FALSE(freeButton().enabled());
  // With the frame stepped by the tap this makes 28 frames, about 0.47 s, still inside the block.
  // The next 0.1 s adds 6, and 34 frames are about 0.57 s, past it.
  AdvanceSeconds(0.45);
  EXPECT_FALSE(freeButton().enabled());
  AdvanceSeconds(0.1);
  EXPECT_TRUE(freeButton().enabled());
}

TEST_F(ADTipPanelTest, BuyingNeedsMoreThanHalfACoinAndLeavesTheRest) {
  // Exactly the price is refused. With 0.6 the purchase goes through: 0.5 is taken, 0.1 stays and
  // 30 balls are added.
  player().SetPlayerCoin(0.5f);
  panel().OnClickBuy();
  EXPECT_FLOAT_EQ(player().GetPlayerCoin(), 0.5f);
  EXPECT_EQ(player().GetPlayerBall(), 0);
  EXPECT_EQ(toast(), P::NOT_ENOUGH_COINS_TIP);
  EXPECT_TRUE(shown());
  player().SetPlayerCoin(0.6f);
  panel().OnClickBuy();
  EXPECT_NEAR(player().GetPlayerCoin(), 0.1f, 1e-6);
  EXPECT_EQ(player().GetPlayerBall(), 30);
  EXPECT_FALSE(shown());
}

TEST_F(ADTipPanelTest, TheCloseControlAsksForAnInterstitialAboutOneTimeInTen) {
  GameAd& ad = *GameAd::Instance();
  int asked = 0;
  const int closes = 1000;
  for (int i = 0; i < closes; ++i) {
    // Serves as a marker too: a value other than -100 after the close means an interstitial was
    // asked for. It has to be set again in each round.
    ad.mLastFullTime = -100;  // spacing passed
    panel().OnCloseBtnClicked();
    if (ad.mLastFullTime != -100) ++asked;
    sdk().Close();
    UIManager::Instance()->ShowUI(UIPanelName::UI_PANEL_AD_TIP);
  }
  // One in ten of 1000 closes is 100 on average with a standard deviation of about 9.5, so both
  // bounds lie some four deviations away.
  EXPECT_GT(asked, 60);
  EXPECT_LT(asked, 140);
}

}  // namespace
