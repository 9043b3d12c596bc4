/*
 * Runs the simulated ad service inside the full game scene. One test shows a rewarded video
 * through GameAd and follows the overlay until a click closes it; the other compares the service's
 * key and unit ids with the deployment settings.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/DeployConfig.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "services/GameAd.h"
#include "services/SimulatedAdOverlay.h"
#include "services/SimulatedAdsSdk.h"
#include "ui/GameSceneFixture.h"

namespace {

class AdOverlayTest : public GameSceneTest {
 protected:
  // The view is inactive while no video shows, so a search among active objects would miss it.
  engine::GameObject& view() { return *scene().FindIncludingInactive(SimulatedAdOverlay::VIEW_NAME); }
  std::string countdown() {
    return scene().Find(SimulatedAdOverlay::COUNTDOWN_NAME)->GetComponent<engine::Text>()->text;
  }
};

TEST_F(AdOverlayTest, AVideoCoversTheRunningGameWithACountdownUntilThePlayerClosesIt) {
  // Gives the service time to start and load a video before one is requested.
  AdvanceSeconds(3);
  ASSERT_NE(GameAd::Instance(), nullptr);
  EXPECT_FALSE(view().activeSelf());
  std::vector<bool> results;
  ASSERT_TRUE(GameAd::Instance()->ShowRewardedAd([&](bool r) { results.push_back(r); }));
  StepFrames(1);
  EXPECT_TRUE(view().activeSelf());
  EXPECT_EQ(countdown(), "30");
  const double gameTime = engine::Time::time;
  AdvanceSeconds(5);
  EXPECT_EQ(countdown(), "25");
  EXPECT_NEAR(engine::Time::time - gameTime, 5, 0.05);  // the game keeps running behind it

  // Works out to the point 960, 1780 on the 1080 by 1920 screen. The click comes with about 25
  // seconds left, and the caller still gets true.
  Click({1080 / 2 + 420, 1920 / 2 + 820});  // the close control, top right
  StepFrames(1);
  EXPECT_FALSE(view().activeSelf());
  EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(AdOverlayTest, TheServiceTakesTheKeyAndUnitIdsFromTheDeploymentSettings) {
  AdvanceSeconds(2);
  const DeployConfig& config = DeployConfig::Current();
  // Without this the comparison of rewarded ids could pass with both unset.
  ASSERT_FALSE(config.rewarded_ad_unit_id.empty());
  EXPECT_EQ(GameAd::Instance()->InterstitialAdUnitId, config.interstitial_ad_unit_id);
  EXPECT_EQ(GameAd::Instance()->RewardedAdUnitId, config.rewarded_ad_unit_id);
  EXPECT_EQ(scene().GetOrCreateSystem<SimulatedAdsSdk>().sdkKey(), config.ads_sdk_key);
  EXPECT_TRUE(GameAd::Instance()->HasVideo());
}

}  // namespace
