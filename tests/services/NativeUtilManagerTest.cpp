// The reset key in the real scene: with the developer tools on, A wipes the player's progress and
// the counters show it at once; without them the key does nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "board/GameCanvasController.h"
#include "common/GameTool.h"
#include "engine/core/GameObject.h"
#include "engine/debug/DebugMenu.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "player/ABTest.h"
#include "player/CashTransactions.h"
#include "player/HudCoinController.h"
#include "player/HudFruitsController.h"
#include "player/PendingRewards.h"
#include "player/PlayerManager.h"
#include "services/NativeUtilManager.h"
#include "ui/GameSceneFixture.h"

namespace {
using Canvas = GameCanvasController;

class ResetKeyTest : public GameSceneTest {
 protected:
  void TearDown() override {
    // The switch is static and outlives the scene, so it is turned off here to keep the tools from
    // staying on for the next test.
    engine::DebugMenu::SetEnabled(false);
    GameSceneTest::TearDown();
  }
  PlayerManager& pm() { return *PlayerManager::Instance(); }
  // Reads the text the player would see, not the stored value, so a counter that was not refreshed
  // after a change fails.
  std::string Counter(const char* hud) {
    return GameTool::GetGameCanvasController()
        ->gameObject()
        .FindDeep(hud)
        ->Find(HudCoinController::LABEL_NAME)
        ->GetComponent<engine::Text>()
        ->text;
  }
  // Puts something in each store the reset has to clear: coins, tokens, balls, fruits, pending
  // rewards and cash transactions. With any of them left untouched, the check for that store after
  // the wipe would prove nothing.
  void MakeProgress() {
    pm().SetPlayerCoin(50);
    pm().SetPlayerToken(1000);
    pm().ChangeBall(5);
    pm().AddPlayerFruit(101, 2);
    PendingRewards::Add(PendingRewards::VIDEO_BALLS, 30);
    ASSERT_TRUE(CashTransactions::Add({{"worth", 10}}));
  }
  void PressA() {
    // The key press is fed in first and takes effect in the frame stepped after it.
    engine::Input::FeedKeyDown(NativeUtilManager::RESET_KEY);
    StepFrames(1);
  }
};

TEST_F(ResetKeyTest, WithoutTheDeveloperToolsTheKeyDoesNothing) {
  MakeProgress();
  const std::string assignment = settings().GetString(ABTestData::kDataKey);
  // The assignment must exist beforehand, or finding it unchanged later would say nothing about
  // the key.
  ASSERT_NE(assignment, "");
  PressA();
  EXPECT_EQ(pm().GetPlayerCoin(), 50);
  EXPECT_EQ(pm().GetPlayerToken(), 1000);
  EXPECT_EQ(pm().GetPlayerFruits().size(), 1u);
  EXPECT_EQ(settings().GetString(ABTestData::kDataKey), assignment);
  EXPECT_EQ(PendingRewards::Entries().size(), 1u);
  EXPECT_EQ(CashTransactions::Load()->size(), 1u);
  EXPECT_EQ(Counter(Canvas::HUD_COIN_NAME), "50.00");
}

TEST_F(ResetKeyTest, WithTheDeveloperToolsTheKeyWipesProgressAndTheCountersFollow) {
  MakeProgress();
  engine::DebugMenu::SetEnabled(true);
  PressA();
  // A default PlayerData supplies the expected ball count, so the test follows a change of the
  // starting stock. Balls return to that stock, while coins and tokens go to zero.
  const PlayerData fresh;
  EXPECT_EQ(pm().GetPlayerCoin(), 0);
  EXPECT_EQ(pm().GetPlayerToken(), 0);
  EXPECT_EQ(pm().GetPlayerBall(), fresh.mBall);
  EXPECT_TRUE(pm().GetPlayerFruits().empty());
  EXPECT_EQ(settings().GetString(ABTestData::kDataKey), "");
  EXPECT_TRUE(PendingRewards::Entries().empty());
  EXPECT_TRUE(CashTransactions::Load()->empty());
  // Only the one frame in PressA has run since the key, so the counters must have followed within
  // it.
  EXPECT_EQ(Counter(Canvas::HUD_COIN_NAME), "0.00");
  EXPECT_EQ(Counter(Canvas::HUD_TOKEN_NAME), "0");
  EXPECT_EQ(Counter(Canvas::HUD_BALL_NAME), std::to_string(fresh.mBall));
  EXPECT_EQ(Counter(Canvas::HUD_FRUITS_NAME), std::string("0") + HudFruitsController::FRUITS_SUFFIX);

  // Other keys do nothing.
  pm().SetPlayerCoin(5);
  // The developer tools are still on here, so it is the choice of key alone that keeps the 5
  // coins.
  engine::Input::FeedKeyDown('b');
  StepFrames(1);
  EXPECT_EQ(pm().GetPlayerCoin(), 5);
}

}  // namespace
