/*
 * Drives GameAd against the simulated SDK, with time advanced by hand. SetUp leaves the service
 * started with one ad of each kind loaded, unless the fixture turns filling off. Tests then change
 * the simulator's fill, load time or display failure, request an ad, and check the callback
 * results and the load counts. These counts show retries and reloads that the callbacks do not
 * report.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/GameAd.h"
#include "services/SimulatedAdsSdk.h"
#include "support/HeadlessFixture.h"

namespace {
using Kind = SimulatedAdsSdk::Kind;

// Capture is a plain function with no state of its own, so the lines go to a global, which SetUp
// clears to keep tests apart.
std::vector<std::string> gLogLines;
void Capture(engine::Log::Level, std::string_view line) { gLogLines.emplace_back(line); }

class GameAdTest : public testsupport::HeadlessTest {
 protected:
  static constexpr const char* kKey = "sdk-key-7f3a91c2";

  void SetUp() override {
    HeadlessTest::SetUp();
    gLogLines.clear();
    engine::Log::SetSink(Capture);
    // Set before the GameAd component is added, so the first loads already run with these values.
    sdk().loadSeconds = 0.5f;
    sdk().fill = fillAtStart;
    mAd = &scene().CreateGameObject("GameAd").AddComponent<GameAd>();
    // The key and unit ids are filled in before any frame is stepped; the one second below is
    // longer than the 0.5 second load.
    mAd->SdkKey = kKey;
    mAd->InterstitialAdUnitId = "full-unit";
    mAd->RewardedAdUnitId = "video-unit";
    AdvanceSeconds(1);  // initialised, both ads loaded
  }
  void TearDown() override {
    engine::Log::SetSink(nullptr);
    HeadlessTest::TearDown();
  }
  SimulatedAdsSdk& sdk() { return scene().GetOrCreateSystem<SimulatedAdsSdk>(); }
  GameAd& ad() { return *mAd; }
  bool fillAtStart = true;
  double now() const { return engine::Time::realtimeSinceStartup; }
  // Records every result the callback receives.
  MaxVideoShown Recorder(std::vector<bool>& results) {
    // Holds a reference to the vector, which must outlive any callback that GameAd still keeps and
    // may call.
    return [&results](bool pResult) { results.push_back(pResult); };
  }

 private:
  GameAd* mAd = nullptr;
};

TEST_F(GameAdTest, StartsTheSdkWithTheKeyAndLoadsOneAdOfEachKindWithoutLoggingTheKey) {
  EXPECT_TRUE(sdk().initialized());
  EXPECT_EQ(sdk().sdkKey(), kKey);
  EXPECT_FALSE(sdk().verbose());
  EXPECT_TRUE(ad().HasVideo());
  EXPECT_TRUE(ad().HasFull());
  EXPECT_EQ(sdk().loadCount(Kind::Rewarded), 1);
  EXPECT_EQ(sdk().loadCount(Kind::Interstitial), 1);
  ASSERT_FALSE(gLogLines.empty());
  for (const std::string& line : gLogLines) EXPECT_EQ(line.find(kKey), std::string::npos) << line;
}

TEST_F(GameAdTest, FailedRewardedLoadsWaitTwoToSixtyFourSecondsAndASuccessResetsTheCount) {
  sdk().fill = false;
  // With instant loads the time between two load calls is just the retry wait.
  sdk().loadSeconds = 0;
  ad().LoadRewardedAd();
  // The time of each load that follows a failure.
  std::vector<double> loads{now()};
  int count = sdk().loadCount(Kind::Rewarded);
  while (loads.size() < 8) {
    StepFrames(1);
    if (sdk().loadCount(Kind::Rewarded) != count) {
      count = sdk().loadCount(Kind::Rewarded);
      loads.push_back(now());
    }
  }
  // Eight load times give seven gaps. The wait doubles from 2 up to 64 with the sixth failure, and
  // the seventh stays at 64.
  const std::vector<double> waits = {2, 4, 8, 16, 32, 64, 64};
  for (size_t i = 0; i < waits.size(); ++i) EXPECT_NEAR(loads[i + 1] - loads[i], waits[i], 0.05) << i;
  EXPECT_EQ(ad().rewardedRetryAttempt, 7);
  EXPECT_EQ(ad().interstitialRetryAttempt, 0);  // the kinds count apart

  sdk().fill = true;
  // Long enough for a pending wait of 64 seconds, the longest there is, to run out and the load to
  // succeed.
  AdvanceSeconds(65);
  EXPECT_EQ(ad().rewardedRetryAttempt, 0);
  EXPECT_TRUE(ad().HasVideo());
}

TEST_F(GameAdTest, InterstitialIsRefusedInTheFirstFifteenSecondsOfTheRun) {
  std::vector<bool> results;
  ASSERT_TRUE(ad().HasFull());
  EXPECT_FALSE(ad().ShowInterstitial(Recorder(results)));
  // A request refused for being too early leaves no trace: neither its callback nor its time is
  // stored.
  EXPECT_FALSE(ad().mOnFullClose);
  EXPECT_EQ(ad().mLastFullTime, 0);
  // Moves to 15.1 seconds after startup, however much of that SetUp has used.
  AdvanceSeconds(15 - now() + 0.1);
  EXPECT_TRUE(ad().ShowInterstitial(Recorder(results)));
  EXPECT_TRUE(sdk().showing());
  AdvanceSeconds(SimulatedAdsSdk::INTERSTITIAL_SECONDS + 0.1);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_TRUE(ad().HasFull());  // reloaded
}

class GameAdNoFillTest : public GameAdTest {
 protected:
  void SetUp() override {
    // Must be set before the base SetUp, which copies it to the simulator ahead of the first
    // loads.
    fillAtStart = false;
    GameAdTest::SetUp();
  }
};

TEST_F(GameAdNoFillTest, AnAcceptedRequestThatFindsNoAdStillCountsForTheSpacing) {
  std::vector<bool> first, second;
  AdvanceSeconds(15 - now() + 0.1);
  ASSERT_FALSE(ad().HasFull());
  EXPECT_FALSE(ad().ShowInterstitial(Recorder(first)));
  const double accepted = now();
  // The call returned false for want of an ad, but it had passed the spacing check, so its time
  // was recorded.
  EXPECT_NEAR(ad().mLastFullTime, accepted, 1e-3);

  sdk().fill = true;
  AdvanceSeconds(10);  // a retry has loaded one meanwhile
  ASSERT_TRUE(ad().HasFull());
  // An ad is ready this time; the refusal comes from being 10 seconds after the accepted request,
  // short of 15.
  EXPECT_FALSE(ad().ShowInterstitial(Recorder(second)));
  EXPECT_FALSE(sdk().showing());
  ad().mOnFullClose(true);  // the stored callback is still the first request's
  EXPECT_EQ(first, std::vector<bool>{true});
  EXPECT_TRUE(second.empty());

  AdvanceSeconds(accepted + 15.1 - now());
  EXPECT_TRUE(ad().ShowInterstitial(Recorder(second)));
}

TEST_F(GameAdTest, RewardedResultsTrueWhenClosedEvenEarlyFalseWhenDisplayFailsAndNothingWhenNotReady) {
  std::vector<bool> results;
  ASSERT_TRUE(ad().ShowRewardedAd(Recorder(results)));
  AdvanceSeconds(3);
  EXPECT_TRUE(results.empty());
  sdk().Close();  // the player closes it early
  StepFrames(1);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_FALSE(ad().IsShowingRewarded());

  // The close started a reload, which takes half a second, so a video is ready for the next
  // request.
  AdvanceSeconds(1);
  sdk().displayFails = true;
  const int loads = sdk().loadCount(Kind::Rewarded);
  ASSERT_TRUE(ad().ShowRewardedAd(Recorder(results)));
  StepFrames(1);
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
  EXPECT_EQ(sdk().loadCount(Kind::Rewarded), loads + 1);  // a display failure reloads

  // Turned off while the reload after the display failure is still under way, so no video is ready
  // a second later.
  sdk().fill = false;
  AdvanceSeconds(1);
  std::vector<bool> unready;
  EXPECT_FALSE(ad().ShowRewardedAd(Recorder(unready)));
  EXPECT_TRUE(ad().mOnRewardClose);  // stored anyway
  AdvanceSeconds(40);
  EXPECT_TRUE(unready.empty());
}

TEST_F(GameAdTest, AVideoWatchedToTheEndPaysOnce) {
  std::vector<bool> results;
  ASSERT_TRUE(ad().ShowRewardedAd(Recorder(results)));
  // Runs a second past the end of the video, so a second payment at the end would show up in
  // results.
  AdvanceSeconds(SimulatedAdsSdk::REWARDED_SECONDS + 1);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_FALSE(sdk().showing());
}

TEST_F(GameAdTest, ARewardedRequestWhileAVideoShowsIsRefusedAndTheRunningVideoPaysItsOwnCaller) {
  std::vector<bool> first, second;
  ASSERT_TRUE(ad().ShowRewardedAd(Recorder(first)));
  // The watchdog fires at 10 seconds and the load takes half a second more, so at 12 a video is
  // ready and the refusal below is due to the one still showing.
  AdvanceSeconds(12);  // the watchdog has loaded the next video
  ASSERT_TRUE(ad().HasVideo());
  EXPECT_FALSE(ad().ShowRewardedAd(Recorder(second)));
  sdk().Close();
  StepFrames(1);
  EXPECT_EQ(first, std::vector<bool>{true});
  EXPECT_TRUE(second.empty());
  EXPECT_TRUE(ad().ShowRewardedAd(Recorder(second)));  // the next request after the close is fine
}

TEST_F(GameAdTest, TheVideoWatchdogReloadsTenSecondsAfterAShowUnlessTheVideoClosedFirst) {
  std::vector<bool> results;
  const int before = sdk().loadCount(Kind::Rewarded);
  ASSERT_TRUE(ad().ShowRewardedAd(Recorder(results)));
  // Checks at 9.9 and 10.1 seconds enclose the watchdog's 10 second mark.
  AdvanceSeconds(9.9);
  EXPECT_EQ(sdk().loadCount(Kind::Rewarded), before);
  AdvanceSeconds(0.2);
  EXPECT_EQ(sdk().loadCount(Kind::Rewarded), before + 1);
  sdk().Close();
  AdvanceSeconds(1);
  EXPECT_EQ(sdk().loadCount(Kind::Rewarded), before + 2);  // the close reloads

  ASSERT_TRUE(ad().ShowRewardedAd(Recorder(results)));
  AdvanceSeconds(4);
  sdk().Close();
  AdvanceSeconds(10);
  // The close at 4 seconds adds one load. By now 14 seconds have passed since the show, so a
  // watchdog still running would have added another.
  EXPECT_EQ(sdk().loadCount(Kind::Rewarded), before + 3);  // the close, and no watchdog after it
}
}  // namespace
