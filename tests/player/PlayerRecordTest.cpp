/*
 * Checks how the player's record is saved to and loaded from the settings store. Tests change the
 * record through the manager or directly, restart the game or reload with LoadFromPrefab, and
 * compare whole records, so a field that is lost or altered fails the comparison. Damage is
 * simulated by writing raw rows while the store is closed, and each damaged key must fall back
 * alone. The last tests cover the one-time import of the legacy file and the flag that keeps it
 * from running again.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "PlayerFixture.h"
#include "engine/core/Log.h"
#include "engine/platform/SettingsStore.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/PlayerDataFields.h"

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
  // The clock starts at 12:00, so the first day boundary is the coming local midnight.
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
  // The boundary is still ahead, so the restart runs no daily reset, which would overwrite
  // loginDay and the daily counters set below.
  d.addLoginDayTimestamp = kMidnight + 86400;
  d.mBall = 7;
  d.mRate = 4;
  d.loginDay = 9;
  d.mAdSkillTimes = 3;
  d.spinTodayTimes = 2;
  d.slotsTodayTimes = 5;
  d.mRecoverBallTimes = 11;
  d.mCurTodayCoinBrick = 39800;
  // A negative id and a negative count check that the dictionary's text form keeps signs.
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

// Direct writes to the record that skip a save are written by the next save of a hit, also when
// a dictionary keeps its size.
TEST_F(PlayerTest, AHitsSaveWritesEveryDirectChangeSinceTheLastSave) {
  PlayerManager& m = StartGame();
  PlayerData& d = m.mPlayerData;
  d.mFruits = {{101, 2}, {205, 1}};
  d.mTodayLimitSkillTimes = {{3, 1}};
  m.SavePlayerData();
  const std::vector<std::function<void(PlayerData&)>> changes = {
      [](PlayerData& r) { r.mFruits[205] = 4; },  // a value
      [](PlayerData& r) {
        // One key is swapped for another while the size stays at two, so comparing sizes alone
        // would miss the change.
        r.mFruits = {{101, 2}, {206, 1}};
      },                                                        // a key
      [](PlayerData& r) { r.mTodayLimitSkillTimes.clear(); },   // emptied
      [](PlayerData& r) { r.mTodayLimitADSkillTimes[9] = 1; },  // filled
      [](PlayerData& r) {
        r.mRecoverBallTimes = 3;
        r.mTheme = "day";
      },  // plain fields
  };
  for (size_t i = 0; i < changes.size(); ++i) {
    changes[i](d);
    // AddToken stands for the hit: its save also has to carry the direct change made just before.
    // The changes pile up in the same record, so each pass also checks that earlier ones are still
    // stored.
    m.AddToken(5);
    EXPECT_EQ(PlayerData::LoadFromPrefab(), d) << "change " << i;
  }
  const PlayerData expected = d;
  EXPECT_EQ(RestartGame().mPlayerData, expected);
}

TEST_F(PlayerTest, SavesAfterTheStoreLostItsKeysWriteTheWholeRecordAgain) {
  PlayerManager& m = StartGame();
  m.AddCoin(1);  // saves only what changed from here on
  const PlayerData before = m.mPlayerData;
  // The unary plus turns both lambdas into plain function pointers, giving the braced list a
  // single element type. One loses every key, the other a single key.
  for (auto lose : {+[] { DataManager::ClearData(); },
                    +[] { engine::SettingsStore::Current()->DeleteKey(PlayerData::KEY_LOGIN_DAY); }}) {
    lose();
    m.AddCoin(1);
  }
  PlayerData expected = before;
  // One coin before the losses and one after each of the two makes 3; the other fields must come
  // back although AddCoin did not change them.
  expected.mCoin = 3;
  EXPECT_EQ(RestartGame().mPlayerData, expected);
}

// Writes one row of the settings file as raw SQL, as damage or a foreign program would.
void WriteRawRow(const std::filesystem::path& file, const std::string& key, int kind,
                 const std::string& value) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // The value is pasted in as an SQL expression, so callers bring their own quotes and can also
  // pass NULL or a CAST.
  const std::string sql = "INSERT OR REPLACE INTO settings(key, kind, value) VALUES('" + key + "', " +
                          std::to_string(kind) + ", " + value + ")";
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

// Damaged rows for a field of type T: (kind, SQL value). Kinds: 0 integer, 1 float, 2 text.
template <class T>
std::vector<std::pair<int, std::string>> DamagedRows() {
  // NULL, bytes that are not UTF-8, a value of another kind.
  std::vector<std::pair<int, std::string>> text = {{2, "NULL"}, {2, "CAST(x'C328' AS TEXT)"}, {0, "5"}};
  if constexpr (std::is_same_v<T, int32_t>) {
    // 4294967303 is 2^32 + 7: cut down to 32 bits it would pass for a plausible 7, so the loader
    // has to check the range before narrowing.
    return {{0, "NULL"}, {0, "'abc'"}, {0, "4294967303"}, {0, "2.5"}, {2, "'7'"}};
  } else if constexpr (std::is_same_v<T, float>) {
    // 1e300 is a valid double but lies beyond the largest float, about 3.4e38. The last row holds
    // a usable number under the integer kind and still counts as damaged.
    return {{1, "1e300"}, {1, "'abc'"}, {1, "NULL"}, {0, "3"}};
  } else if constexpr (std::is_same_v<T, int64_t>) {
    // 64-bit values are stored as text, so the damage is trailing letters after digits and a
    // 20-digit number above INT64_MAX.
    text.insert(text.end(), {{2, "'12abc'"}, {2, "'99999999999999999999'"}});
  } else if constexpr (std::is_same_v<T, bool>) {
    text.push_back({2, "'maybe'"});
  } else if constexpr (std::is_same_v<T, IntDictionary>) {
    text.insert(text.end(), {{2, "'{\"1\":5.5}'"}, {2, "'garbage'"}, {2, "'[1,2]'"}});
  }
  return text;
}

// Kept at namespace scope because KeepLogLine is a plain function and cannot capture a local list.
std::vector<std::string> gLogLines;
void KeepLogLine(engine::Log::Level, std::string_view line) { gLogLines.emplace_back(line); }

TEST_F(PlayerTest, EveryDamagedKeyLoadsItsDefaultAloneAndIsLoggedOnce) {
  // isDataMigration is not set here: its damaged row has to load as true, unlike the other fields,
  // which go back to their initial values.
  PlayerData stored;
  stored.mCoin = 12.5f;
  stored.mToken = 7;
  stored.mTodayCoin = 1;
  stored.mRateTimestamp = 11;
  stored.mUsedBallCount = 12;
  stored.createTimestamp = 13;
  stored.mRateSKipTimestamp = 14;
  stored.recoverBallTimestamp = 15;
  stored.addLoginDayTimestamp = 16;
  stored.mBall = 17;
  stored.mRate = 3;
  stored.loginDay = 12;
  stored.mAdSkillTimes = 4;
  stored.spinTodayTimes = 5;
  stored.slotsTodayTimes = 6;
  stored.mRecoverBallTimes = 8;
  stored.mCurTodayCoinBrick = 9;
  stored.mFruits = {{101, 2}};
  stored.mTodayLimitSkillTimes = {{3, 1}};
  stored.mTodayLimitADSkillTimes = {{4, 2}};
  stored.mTheme = "night";
  stored.mOrganic = "organic";
  const PlayerData fresh;
  int damagedKeys = 0;
  ForEachField(
      [&](PlayerDataField f, auto& freshValue) {
        using T = std::decay_t<decltype(freshValue)>;
        for (const auto& [kind, value] : DamagedRows<T>()) {
          SCOPED_TRACE(std::string(f.key) + " = " + value);
          // Writes the good record back first, so only one row is damaged at a time.
          stored.SynchronousData();
          // The init-captures copy kind and value because C++17 does not let a lambda capture
          // structured bindings by name.
          ReopenSettings([&, kind = kind, value = value] {
            WriteRawRow(dataDir() / "settings.db", f.key, kind, value);
          });
          // Cleared after the reopening, so that only lines logged by the load are counted.
          gLogLines.clear();
          engine::Log::SetSink(KeepLogLine);
          const PlayerData loaded = PlayerData::LoadFromPrefab();
          engine::Log::SetSink(nullptr);

          PlayerData expected = stored;
          // Walks the expected and the fresh record in step and replaces just the damaged field;
          // the others must keep their stored values.
          ForEachField(
              [&](PlayerDataField g, auto& field, const auto& initial) {
                if (g.key != f.key) return;
                if constexpr (std::is_same_v<std::decay_t<decltype(field)>, bool>)
                  field = true;  // a damaged migration flag counts as migrated
                else
                  field = initial;
              },
              expected, fresh);
          EXPECT_EQ(loaded, expected);
          // The key is searched for with its quotes, so a longer key that contains it does not
          // match.
          const auto naming = std::count_if(gLogLines.begin(), gLogLines.end(), [&](const std::string& line) {
            return line.find(std::string("\"") + f.key + "\"") != std::string::npos;
          });
          EXPECT_EQ(naming, 1);
          EXPECT_EQ(gLogLines.size(), 1u);
        }
        ++damagedKeys;
      },
      fresh);
  // Pins the number of stored fields. A field added to the record changes the count and calls for
  // a value in the stored record above.
  EXPECT_EQ(damagedKeys, 23);
}

TEST_F(PlayerTest, ADamagedMigrationFlagNeverReplaysTheLegacyFile) {
  PlayerManager& m = StartGame();
  m.mPlayerData.loginDay = 12;
  m.mPlayerData.isDataMigration = true;
  // The save made here also carries the two direct writes above; without it the restart would not
  // see them.
  m.SetPlayerCoin(150);
  // Copied in after the first start, so only the restart could import it. An import would replace
  // day 12 and the 150 coins.
  std::filesystem::copy_file(std::string(BRICKFALL_TEST_DATA_DIR) + "/player/legacy/typical.dat",
                             dataDir() / PlayerManager::LEGACY_FILE_NAME);
  PlayerManager& again = RestartGame(
      [&] { WriteRawRow(dataDir() / "settings.db", PlayerData::KEY_IS_DATA_MIGRATION, 2, "'Tru'"); });
  EXPECT_EQ(again.GetPalyerLoginDay(), 12);
  EXPECT_EQ(again.GetPlayerCoin(), 150);
  EXPECT_TRUE(again.mPlayerData.isDataMigration);
}

TEST_F(PlayerTest, LegacyFileIsMigratedOnceAndRetriedWhileUnreadable) {
  const auto legacy = dataDir() / PlayerManager::LEGACY_FILE_NAME;
  {
    std::ofstream out(legacy, std::ios::binary);
    out << "not a serialized record";
  }
  // A file that cannot be read leaves the flag unset, so the next start tries again.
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
  // The import leaves the legacy file where it is; only the flag prevents a second one.
  EXPECT_TRUE(std::filesystem::exists(legacy));
}

}  // namespace
