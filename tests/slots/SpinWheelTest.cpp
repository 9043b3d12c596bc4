/*
 * Plays the prize wheel panel through its buttons against a simulated ad SDK: a click shows a
 * video, closing the video draws a prize and starts the turn, and OK pays the prize and closes the
 * panel. The tests follow the prize through the panel's fields, the pending rewards and the
 * player's balances. A test that needs a certain prize replaces reward_list after opening the
 * wheel and before WatchVideo, which ends with the draw already made.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/SoundEffectManager.h"
#include "common/UIPanelName.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "player/DataManager.h"
#include "player/PendingRewards.h"
#include "player/PlayerManager.h"
#include "services/GameAd.h"
#include "services/SimulatedAdsSdk.h"
#include "slots/ADSpinController.h"
#include "slots/SurfaceSpinController.h"
#include "ui/PanelTestSupport.h"

namespace {
using P = PendingRewards;

// All four ratios get the same weight, so the odds do not depend on which of them the draw reads.
// A list of one such row makes the draw certain.
SpinItem Row(ITEM_ID type, float value, int weight = 10) {
  SpinItem row;
  row.type = type;
  row.value = value;
  row.angle = 191.25f;
  row.ratio_1 = row.ratio_2 = row.ratio_3 = row.ratio_4 = weight;
  return row;
}

class SpinWheelTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    AdvanceSeconds(2);  // the first video has loaded
  }
  SimulatedAdsSdk& sdk() { return scene().GetOrCreateSystem<SimulatedAdsSdk>(); }
  PlayerManager& pm() { return *PlayerManager::Instance(); }
  ADSpinController& wheel() {
    return *static_cast<ADSpinController*>(ui().GetUIPanel(UIPanelName::UI_PANEL_SPIN));
  }
  bool shown() { return Shown(UIPanelName::UI_PANEL_SPIN); }
  bool controlsShown() {
    return wheel().button->gameObject().activeSelf() && wheel().back_button->activeSelf();
  }
  void OpenWheel() { Open(UIPanelName::UI_PANEL_SPIN); }
  // The last frame lets the controller act on the closed video. A failed ASSERT_TRUE leaves only
  // this helper, so the calling test goes on.
  void WatchVideo() {
    wheel().button->onClick.Invoke();
    ASSERT_TRUE(sdk().showing());
    AdvanceSeconds(1);
    sdk().Close();
    StepFrames(1);
  }
  // The turn (4.17 s) and the end delay (0.8 s), on real time: the panel pauses the game.
  void RunTurn() { AdvanceSeconds(5.2); }
  bool SpinSoundPlaying() {
    engine::GameObject* go =
        SoundEffectManager::Instance()->gameObject().FindDeep(SoundEffectManager::SOUND_SPIN_EFFECT);
    return go && go->GetComponent<engine::AudioSource>()->isPlaying();
  }
  // Needs the sound's object to exist, since the lookup is used unchecked; SpinSoundPlaying
  // answers false when it is missing, so check that first.
  void StopSpinSound() {
    SoundEffectManager::Instance()
        ->gameObject()
        .FindDeep(SoundEffectManager::SOUND_SPIN_EFFECT)
        ->GetComponent<engine::AudioSource>()
        ->Stop();
  }
};

TEST_F(SpinWheelTest, SixteenSlicesAroundTheWheelAndThePrizeStopsUnderThePointer) {
  OpenWheel();
  engine::GameObject& wheelObject = *wheel().spin;
  for (int p = 0; p < 16; ++p)
    ASSERT_NE(wheelObject.Find(ADSpinController::SLICE_NAME_PREFIX + std::to_string(p)), nullptr);
  WatchVideo();
  ASSERT_TRUE(wheel().reward);
  EXPECT_TRUE(wheel().isSpin);
  EXPECT_FALSE(controlsShown());
  EXPECT_EQ(engine::Time::timeScale, 0) << "the wheel pauses the game";
  // 4.17 s and 0.8 s make 4.97 s, so RunTurn's 5.2 s leaves about 0.23 s to spare.
  RunTurn();
  EXPECT_FALSE(wheel().isSpin);
  EXPECT_TRUE(wheel().reward_tip->activeSelf());
  // fmod keeps the sign, and clockwise rotation is negative, so a turn is added and the remainder
  // taken again: -1608.75 gives -168.75, then 191.25.
  const float rest = std::fmod(std::fmod(wheelObject.transform().localRotation(), 360.f) + 360.f, 360.f);
  EXPECT_NEAR(rest, wheel().reward->angle, 0.01f);
  // The prize's slice is the one at the top.
  int top = -1;
  float best = -1e9f;
  for (int p = 0; p < 16; ++p) {
    const float y =
        wheelObject.Find(ADSpinController::SLICE_NAME_PREFIX + std::to_string(p))->transform().position().y;
    if (y > best) best = y, top = p;
  }
  EXPECT_EQ(wheel().reward_list[top].id, wheel().reward->id);
  EXPECT_EQ(wheel().valueText->text, wheel().reward->valueText());
}

// The prize is on disk from its draw until OK takes it: OK pays once; a run that stops in
// between pays it at the next start.
TEST_F(SpinWheelTest, ThePrizeIsPendingUntilOkAndABallPrizeOf2Point9PaysTwoBalls) {
  OpenWheel();
  wheel().reward_list = {Row(ITEM_ID::BALL, 2.9f)};
  const int balls = pm().GetPlayerBall();
  WatchVideo();
  // The entry exists while the wheel is still turning, and the fraction is cut off, not rounded:
  // 2.9 is stored as 2, though the panel shows 2.9.
  EXPECT_EQ(P::Entries(), (std::vector<P::Entry>{{1, P::SPIN_BALLS, 2}}));
  RunTurn();
  EXPECT_EQ(wheel().valueText->text, "2.9");
  EXPECT_EQ(pm().GetPlayerBall(), balls);
  wheel().okButton->onClick.Invoke();
  EXPECT_EQ(pm().GetPlayerBall(), balls + 2);
  EXPECT_TRUE(P::Entries().empty());
  EXPECT_FALSE(shown());
  EXPECT_EQ(pm().GetPlayerSpinTodayTimes(), 1);
  EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(SpinWheelTest, APrizeDrawnInARunThatStoppedIsPaidOnceAtTheNextStart) {
  OpenWheel();
  wheel().reward_list = {Row(ITEM_ID::COIN, 0.5f)};
  WatchVideo();
  ASSERT_EQ(P::Entries(P::SPIN_COINS).size(), 1u);
  const float coins = pm().GetPlayerCoin();
  // The prize is still untaken here. Reopening the settings drops what was held in memory, so the
  // next scene can pay only from what was stored.
  RestartScene();
  ReopenSettings();
  scene::BuildGameScene(scene());
  StepFrames(2);
  EXPECT_FLOAT_EQ(PlayerManager::Instance()->GetPlayerCoin(), coins + 0.5f);
  EXPECT_TRUE(P::Entries().empty());
  // The second start shows that paying also removed the entry; otherwise the balance would grow by
  // 0.5 again.
  RestartScene();
  ReopenSettings();
  scene::BuildGameScene(scene());
  StepFrames(2);
  EXPECT_FLOAT_EQ(PlayerManager::Instance()->GetPlayerCoin(), coins + 0.5f);
}

TEST_F(SpinWheelTest, AResetOfTheRecordOrOfTheKeysDropsAnUntakenPrize) {
  OpenWheel();
  wheel().reward_list = {Row(ITEM_ID::TOKEN, 1500)};
  WatchVideo();
  RunTurn();
  EXPECT_EQ(wheel().valueText->text, "1.5K");
  pm().DeletePlayerData();
  EXPECT_TRUE(P::Entries().empty());
  wheel().okButton->onClick.Invoke();
  EXPECT_EQ(pm().GetPlayerToken(), 0) << "the prize went with the old record";

  OpenWheel();
  WatchVideo();
  ASSERT_FALSE(P::Entries().empty());
  DataManager::ClearData();
  EXPECT_TRUE(P::Entries().empty());
}

TEST_F(SpinWheelTest, ASecondSpinWhileTurningDoesNothing) {
  OpenWheel();
  WatchVideo();
  ASSERT_TRUE(SpinSoundPlaying());
  // With the sound silenced, a second turn would give itself away by starting it again.
  StopSpinSound();
  const SpinItem first = *wheel().reward;
  AdvanceSeconds(1);
  const float angle = wheel().spin->transform().localRotation();
  wheel().BeginSpin();
  EXPECT_FALSE(SpinSoundPlaying());
  EXPECT_EQ(wheel().reward->id, first.id);
  EXPECT_EQ(P::Entries().size(), 1u);
  StepFrames(1);
  EXPECT_LT(wheel().spin->transform().localRotation(), angle) << "the same turn goes on, clockwise";
}

TEST_F(SpinWheelTest, TheCloseControlAndEscDoNothingWhileTheVideoTheTurnOrThePrizeShow) {
  OpenWheel();
  wheel().button->onClick.Invoke();
  ASSERT_TRUE(sdk().showing());
  EXPECT_FALSE(controlsShown());
  wheel().OnCloseBtnClicked();
  EXPECT_TRUE(shown()) << "video";
  AdvanceSeconds(1);
  sdk().Close();
  StepFrames(1);
  ASSERT_TRUE(wheel().isSpin);
  wheel().OnCloseBtnClicked();
  EXPECT_TRUE(shown()) << "turning";
  RunTurn();
  ASSERT_TRUE(wheel().reward_tip->activeSelf());
  EXPECT_FALSE(controlsShown());
  wheel().OnCloseBtnClicked();
  EXPECT_TRUE(shown()) << "prize";
  wheel().okButton->onClick.Invoke();
  EXPECT_FALSE(shown());
}

TEST_F(SpinWheelTest, AFailedVideoOrNoneLeavesTheWheelReady) {
  OpenWheel();
  sdk().displayFails = true;
  wheel().button->onClick.Invoke();
  StepFrames(2);
  EXPECT_FALSE(wheel().reward);
  EXPECT_FALSE(wheel().isSpin);
  EXPECT_TRUE(controlsShown());
  sdk().displayFails = false;
  sdk().fill = false;
  AdvanceSeconds(1);
  ASSERT_FALSE(GameAd::Instance()->HasVideo());
  wheel().button->onClick.Invoke();
  EXPECT_EQ(Toast(), RewardedVideoRequest::NO_VIDEO_TIP);
  EXPECT_TRUE(controlsShown());
  EXPECT_TRUE(P::Entries().empty());
}

TEST_F(SpinWheelTest, WithNoPrizeToDrawTheTipShowsAndTheWheelIsReadyAgain) {
  OpenWheel();
  // Weights of 0 and -3 both mean a row cannot be drawn, so the list has rows but no possible
  // prize.
  wheel().reward_list = {Row(ITEM_ID::COIN, 1, 0), Row(ITEM_ID::TOKEN, 5, -3), Row(ITEM_ID::BALL, 5, 0)};
  WatchVideo();
  EXPECT_EQ(Toast(), ADSpinController::NO_PRIZE_TIP);
  EXPECT_FALSE(wheel().isSpin);
  EXPECT_FALSE(wheel().reward);
  EXPECT_TRUE(controlsShown());
  EXPECT_TRUE(P::Entries().empty());
  wheel().OnCloseBtnClicked();
  EXPECT_FALSE(shown());
}

TEST_F(SpinWheelTest, TheBackButtonShowsAnInterstitialAboutOnceInTen) {
  int shownAds = 0;
  constexpr int kCloses = 300;
  for (int i = 0; i < kCloses; ++i) {
    OpenWheel();
    // -100 marks that no ad has been shown; an interstitial overwrites it. Without the reset in
    // each round, one ad would be counted in later rounds too.
    GameAd::Instance()->mLastFullTime = -100;
    wheel().OnCloseBtnClicked();
    ASSERT_FALSE(shown());
    shownAds += GameAd::Instance()->mLastFullTime != -100;
  }
  // One in ten of 300 closes is 30 ads, with a standard deviation of about 5.2, so both limits are
  // more than three deviations away.
  EXPECT_GT(shownAds, 10);
  EXPECT_LT(shownAds, 60);
}

TEST_F(SpinWheelTest, TakingThePrizeSendsTheFloatingButtonAway) {
  auto& surface = *scene().FindObjectOfType<SurfaceSpinController>(true);
  // Flag and object are both set by hand, because the test checks that OK clears both.
  surface.isShowSpin = true;
  surface.spin->SetActive(true);
  OpenWheel();
  WatchVideo();
  RunTurn();
  wheel().okButton->onClick.Invoke();
  EXPECT_FALSE(surface.isShowSpin);
  EXPECT_FALSE(surface.spin->activeSelf());
}
}  // namespace
