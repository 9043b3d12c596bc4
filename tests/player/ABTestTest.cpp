/*
 * Checks how the spin test arm is drawn, stored and kept across restarts.
 */
#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "player/ABTest.h"
#include "player/DataManager.h"

namespace {

TEST_F(PlayerTest, SpinArmIsDrawnOnceAndKept) {
  const std::string arm = StartGame().ABTest.spinAB;
  EXPECT_TRUE(arm == ABTestConf::ARM_NAMES[0] || arm == ABTestConf::ARM_NAMES[1]) << arm;
  EXPECT_EQ(DataManager::GetString(ABTestData::kDataKey), ABTestData{arm}.ToJson());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(RestartGame().ABTest.spinAB, arm);
}

TEST_F(PlayerTest, BothArmsAreDrawnOnEarlyDays) {
  int firstArm = 0;
  for (int i = 0; i < 40; ++i) {
    // Without this the stored arm would be kept and all 40 rounds would count alike.
    ABTestData::Clear();
    firstArm += RestartGame().ABTest.spinAB == ABTestConf::ARM_NAMES[0];
  }
  // The draw is random, so any count from 6 to 34 passes.
  EXPECT_GT(firstArm, 5);
  EXPECT_LT(firstArm, 35);
}

TEST_F(PlayerTest, LateOrUnreadableAssignmentsTakeTheFirstArmOnLateDays) {
  StartGame().mPlayerData.loginDay = 5;
  // The day must be saved, since each restart below loads the player again.
  pm().SavePlayerData();
  for (const char* stored : {"", "{\"spinAB\":\"\"}", "not json"}) {
    DataManager::SetString(ABTestData::kDataKey, stored);
    EXPECT_EQ(RestartGame().ABTest.spinAB, ABTestConf::ARM_NAMES[0]) << stored;
  }
}

}  // namespace
