// The AD skill widget's offer cycle and the tip panel's video, on the real game scene.
#include <gtest/gtest.h>

#include "common/NotificationCenter.h"
#include "common/UIPanelName.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/PendingRewards.h"
#include "player/PlayerManager.h"
#include "pots/ADSkillTipPanelController.h"
#include "pots/AdSkillController.h"
#include "pots/SkillManager.h"
#include "services/GameAd.h"
#include "services/SimulatedAdsSdk.h"
#include "ui/GameSceneFixture.h"
#include "ui/RewardedVideoRequest.h"
#include "ui/UIManager.h"

namespace {
using W = AdSkillController;

// Works on the scene's own widget, skill manager and ad service, so a test acts by tapping buttons
// or letting time pass and then reads the widget's public state. The accessors look their objects
// up on each call instead of caching them.
class AdSkillWidgetTest : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    StepFrames(1);
  }
  // One test calls this while the widget's object is inactive, so the lookup has to find inactive
  // objects too; the result is dereferenced unchecked.
  W& widget() { return *scene().FindObjectOfType<W>(true); }
  SkillManager& skills() { return *SkillManager::Instance(); }
  SimulatedAdsSdk& sdk() { return scene().GetOrCreateSystem<SimulatedAdsSdk>(); }
  // The cast is unchecked: the panel registered under this name must be an
  // ADSkillTipPanelController.
  ADSkillTipPanelController& panel() {
    return *static_cast<ADSkillTipPanelController*>(
        UIManager::Instance()->GetUIPanel(UIPanelName::UI_PANEL_AD_SKILL_TIP));
  }
  bool panelShown() { return panel().gameObject().activeSelf(); }
  float x() { return widget().transform().localPosition().x; }
  // Taps the widget and the panel's video button.
  void StartVideo() {
    // A failed ASSERT here leaves only this helper, not the calling test, so callers that need a
    // running video assert showing() themselves.
    widget().btn_use->onClick.Invoke();
    StepFrames(1);
    ASSERT_TRUE(panelShown());
    panel().button->onClick.Invoke();
    StepFrames(1);
  }
};

TEST_F(AdSkillWidgetTest, AnOfferNotTakenSlidesAsideForThirtySecondsThenTheNextOfferComes) {
  EXPECT_EQ(widget().mState, 0);
  EXPECT_EQ(widget().mADSkillId, 5);
  const float home = x();
  // Half a second short of the minute the offer is still on; the next second crosses it, to 60.5.
  AdvanceSeconds(59.5);
  EXPECT_EQ(widget().mState, 0);
  AdvanceSeconds(1);
  EXPECT_EQ(widget().mState, 4);
  // The count is already back at its full value while the widget rests, ready for the next offer.
  EXPECT_EQ(widget().mWaittingUseCount, W::OFFER_SECONDS);
  AdvanceSeconds(1);
  EXPECT_FLOAT_EQ(x(), home + W::SLIDE_DISTANCE);
  widget().OnUseTip();  // a tap while resting does nothing
  EXPECT_FALSE(panelShown());
  // Now 91.5 seconds in: the rest has ended and the slide back is complete, so x equals home
  // again.
  AdvanceSeconds(30);
  EXPECT_FLOAT_EQ(x(), home);
  EXPECT_EQ(widget().mState, 0);
  EXPECT_EQ(widget().mADSkillId, 1);  // the second scripted offer
}

TEST_F(AdSkillWidgetTest, TheOfferClockStandsStillWhileTheWidgetIsInactive) {
  // The odd half second keeps the reads away from a whole-second tick, so five more seconds later
  // mean exactly five ticks.
  AdvanceSeconds(10.5);
  const int left = widget().mWaittingUseCount;
  widget().gameObject().SetActive(false);
  // Twice the length of an offer: a clock that still ran would have timed out long before.
  AdvanceSeconds(120);
  EXPECT_EQ(widget().mWaittingUseCount, left);
  widget().gameObject().SetActive(true);
  AdvanceSeconds(5);
  EXPECT_EQ(widget().mWaittingUseCount, left - 5);
  EXPECT_EQ(widget().mState, 0);
}

TEST_F(AdSkillWidgetTest, AVideoClosedEarlyActivatesAnInstantSkillOnceAndTheNextOfferFollows) {
  AdvanceSeconds(2);  // the first video has loaded
  StartVideo();
  ASSERT_TRUE(sdk().showing());
  AdvanceSeconds(3);
  sdk().Close();
  StepFrames(1);
  EXPECT_FALSE(panelShown());
  EXPECT_EQ(widget().mState, 2);
  EXPECT_EQ(PendingRewards::Entries(PendingRewards::AD_SKILL).size(), 1u);  // owed until it fires
  widget().OnUseTip();  // a tap while activating does nothing
  EXPECT_FALSE(panelShown());
  // About halfway through the activation: the tip has slid to the centre, but the balls are not
  // credited yet.
  AdvanceSeconds(1.05);
  EXPECT_FLOAT_EQ(widget().mTip->transform().localPosition().x, 0);
  EXPECT_EQ(skills().mBouncinessBallCount, 0);
  AdvanceSeconds(1);
  EXPECT_EQ(skills().mBouncinessBallCount, 10);
  EXPECT_TRUE(PendingRewards::Entries().empty());
  EXPECT_EQ(widget().mState, 0);  // skill 5 is instant: the next offer is on
  EXPECT_EQ(widget().mADSkillId, 1);
  // A second credit would raise the count to 20, so the extra wait proves that the skill fires
  // once.
  AdvanceSeconds(5);
  EXPECT_EQ(skills().mBouncinessBallCount, 10);
  EXPECT_EQ(GameAd::Instance()->mLastFullTime, 0);  // no interstitial after a reward
}

TEST_F(AdSkillWidgetTest, ATimedSkillCountsDownAndTheNextOffersClockRuns) {
  // Moves on from the opening offer, skill 5, without waiting for it to run out.
  skills().UpdateAdSkill();  // skill 1, 60 seconds
  StepFrames(1);
  ASSERT_EQ(widget().mADSkillId, 1);
  // Posting the notification goes straight to the activation, with no panel or video involved.
  NotificationCenter::DefaultCenter()->PostNotification(nullptr, W::ON_USE_AD_SKILL);
  // The activation takes about two seconds; only after it does the timed skill run, as state 1.
  AdvanceSeconds(2.1);
  EXPECT_EQ(widget().mState, 1);
  EXPECT_EQ(skills().mTokenUpBuffMultiple, 2);
  AdvanceSeconds(30);
  EXPECT_EQ(widget().mCountDown, 29);
  AdvanceSeconds(30);
  // The delayed next offer and the countdown's last tick fall in one frame.
  EXPECT_EQ(widget().mState, 0);
  EXPECT_EQ(widget().mADSkillId, 2);
  // Read as a baseline because the new offer's clock may already have ticked by now.
  const int left = widget().mWaittingUseCount;
  AdvanceSeconds(5);
  EXPECT_EQ(widget().mWaittingUseCount, left - 5);
}

TEST_F(AdSkillWidgetTest, TheOfferClockStopsWhileItsVideoPlays) {
  AdvanceSeconds(40);  // 20 seconds left on the offer
  StartVideo();
  ASSERT_TRUE(sdk().showing());
  // Longer than the 20 seconds that were left, so an offer clock running under the video would
  // have expired.
  AdvanceSeconds(25);
  EXPECT_EQ(widget().mState, 0);  // not timed out under the video
  // The count stands at the full offer time, not at the 20 seconds left before the tap.
  EXPECT_EQ(widget().mWaittingUseCount, W::OFFER_SECONDS);
  AdvanceSeconds(SimulatedAdsSdk::REWARDED_SECONDS - 25 + 0.5);  // watched to the end
  EXPECT_EQ(widget().mState, 2);
  AdvanceSeconds(2.1);
  EXPECT_EQ(skills().mBouncinessBallCount, 10);  // the skill the player watched for
}

TEST_F(AdSkillWidgetTest, NoVideoOrAFailedOneActivatesNothingAndTheOfferKeepsCounting) {
  AdvanceSeconds(2);
  sdk().displayFails = true;
  StartVideo();
  StepFrames(2);
  EXPECT_TRUE(panelShown());
  EXPECT_EQ(widget().mState, 0);
  // Taken after the failure, so the check measures only the ticks that follow it.
  const int afterFailure = widget().mWaittingUseCount;
  AdvanceSeconds(3);
  EXPECT_EQ(widget().mWaittingUseCount, afterFailure - 3);  // running again

  sdk().displayFails = false;
  // Without fill no replacement loads, but the video already loaded stays available until it is
  // shown, hence the direct show with empty callbacks.
  sdk().fill = false;
  sdk().ShowRewardedAd(GameAd::Instance()->RewardedAdUnitId, {}, {});  // use up the loaded one
  sdk().Close();
  AdvanceSeconds(1);
  ASSERT_FALSE(GameAd::Instance()->HasVideo());
  const int before = widget().mWaittingUseCount;
  // The panel is still open from the failed attempt, so its button can be tapped without going
  // through the widget.
  panel().button->onClick.Invoke();
  AdvanceSeconds(2);
  EXPECT_TRUE(panelShown());
  EXPECT_EQ(widget().mWaittingUseCount, before - 2);
  EXPECT_EQ(skills().mBouncinessBallCount, 0);
  EXPECT_TRUE(PendingRewards::Entries().empty());
}

TEST_F(AdSkillWidgetTest, TheTipPanelFollowsANewOfferAndBlocksADoubleTap) {
  widget().OnUseTip();
  StepFrames(1);
  auto title = [&] {
    return panel()
        .gameObject()
        .FindDeep(ADSkillTipPanelController::TITLE_NAME)
        ->GetComponent<engine::Text>()
        ->text;
  };
  EXPECT_EQ(title(), ADSkillTipPanelController::TextFor(5)->title);
  // The offer changes while the panel is open, and one frame later the panel must show the new
  // skill's title.
  skills().UpdateAdSkill();
  StepFrames(1);
  EXPECT_EQ(title(), ADSkillTipPanelController::TextFor(1)->title);
  for (int id = 1; id <= 8; ++id) EXPECT_NE(ADSkillTipPanelController::TextFor(id), nullptr) << id;
  EXPECT_EQ(ADSkillTipPanelController::TextFor(9), nullptr);

  panel().button->onClick.Invoke();
  // Checked with no frame in between: the button has to be disabled by the tap itself, or a second
  // tap in the same frame would get through.
  EXPECT_FALSE(panel().button->enabled());
  AdvanceSeconds(0.55);
  EXPECT_TRUE(panel().button->enabled());
}

}  // namespace
