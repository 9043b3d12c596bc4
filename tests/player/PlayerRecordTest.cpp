#include <gtest/gtest.h>

#include <fstream>

#include "PlayerFixture.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"

namespace {

TEST_F(PlayerTest, FreshInstallStartsWithSixtyBallsAndDayOne) {
  PlayerManager& m = StartGame();
  const PlayerData& d = m.mPlayerData;
  EXPECT_EQ(d.mBall, 60);
  EXPECT_EQ(d.loginDay, 1);
  EXPECT_EQ(d.mRecoverBallTimes, 30);
  EXPECT_EQ(d.mCoin, 0);
  EXPECT_EQ(d.mToken, 0);
  EXPECT_TRUE(d.mFruits.empty());
  EXPECT_EQ(d.mTheme, "");
  EXPECT_EQ(d.mOrganic, PlayerData::ORGANIC_UNKNOWN);
  EXPECT_EQ(d.createTimestamp, kStartLocalTime);
  EXPECT_EQ(d.addLoginDayTimestamp, kMidnight + 86400);
  EXPECT_FALSE(d.isDataMigration);
  // The catch-up saved the record, start-up stamps included.
  EXPECT_EQ(PlayerData::LoadFromPrefab(), d);
}

TEST_F(PlayerTest, EveryFieldSurvivesASaveAndARestart) {
  PlayerManager& m = StartGame();
  PlayerData& d = m.mPlayerData;
  d.isDataMigration = true;
  d.mCoin = 0.01f;
  d.mToken = 123456.5f;
  d.mTodayCoin = -3.25f;
  d.mRateTimestamp = -1;
  d.mUsedBallCount = 9007199254740993LL;  // beyond a double's exact range
  d.createTimestamp = INT64_MIN;
  d.mRateSKipTimestamp = INT64_MAX;
  d.recoverBallTimestamp = kStartLocalTime + 999;  // ahead: the restart rebuilds mBall from it
  d.addLoginDayTimestamp = kMidnight + 86400;
  d.mBall = 7;
  d.mRate = 4;
  d.loginDay = 9;
  d.mAdSkillTimes = 3;
  d.spinTodayTimes = 2;
  d.slotsTodayTimes = 5;
  d.mRecoverBallTimes = 11;
  d.mCurTodayCoinBrick = 39800;
  d.mFruits = {{101, 2}, {-7, -9}};
  d.mTodayLimitSkillTimes = {{3, 1}};
  d.mTodayLimitADSkillTimes = {};
  d.mTheme = "night";
  d.mOrganic = "organic";
  m.SavePlayerData();
  const PlayerData saved = d;

  PlayerManager& again = RestartGame();
  PlayerData expected = saved;
  expected.mBall = 30 - 4;  // ceil(999 / 300) balls still missing
  EXPECT_EQ(again.mPlayerData, expected);
}

TEST_F(PlayerTest, ADamagedStoredValueFallsBackForThatFieldOnly) {
  StartGame().SetPlayerCoin(42);
  DataManager::SetString(PlayerData::KEY_USED_BALL_COUNT, "12abc");
  DataManager::SetString(PlayerData::KEY_IS_DATA_MIGRATION, "maybe");
  DataManager::SetString(PlayerData::KEY_FRUITS, "{\"101\":5.5}");
  DataManager::SetString(PlayerData::KEY_TODAY_LIMIT_SKILL_TIMES, "[1,2]");
  const PlayerData d = PlayerData::LoadFromPrefab();
  EXPECT_EQ(d.mUsedBallCount, 0);
  EXPECT_FALSE(d.isDataMigration);
  EXPECT_TRUE(d.mFruits.empty());
  EXPECT_TRUE(d.mTodayLimitSkillTimes.empty());
  EXPECT_EQ(d.mCoin, 42);
  EXPECT_EQ(d.mBall, 60);
}

TEST_F(PlayerTest, LegacyFileIsMigratedOnceAndRetriedWhileUnreadable) {
  const auto legacy = dataDir() / PlayerManager::LEGACY_FILE_NAME;
  {
    std::ofstream out(legacy, std::ios::binary);
    out << "not a serialized record";
  }
  EXPECT_FALSE(StartGame().mPlayerData.isDataMigration);

  std::filesystem::copy_file(std::string(BRICKFALL_TEST_DATA_DIR) + "/player/legacy/typical.dat", legacy,
                             std::filesystem::copy_options::overwrite_existing);
  PlayerManager& migrated = RestartGame();
  EXPECT_TRUE(migrated.mPlayerData.isDataMigration);
  const float legacyCoin = migrated.mPlayerData.mCoin;
  EXPECT_GT(legacyCoin, 0);

  // The second start reads the store, even if the file changes meanwhile.
  migrated.SetPlayerCoin(1);
  {
    std::ofstream out(legacy, std::ios::binary | std::ios::trunc);
    out << "garbage";
  }
  EXPECT_EQ(RestartGame().mPlayerData.mCoin, 1);
  EXPECT_TRUE(std::filesystem::exists(legacy));
}

}  // namespace
