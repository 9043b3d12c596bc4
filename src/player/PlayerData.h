#pragma once
// The persisted player record: 23 fields, each stored under its own key of the settings store.
#include <cstdint>
#include <string>

#include "common/IntDictionary.h"

// The record's 23 fields: the record's own, and what a save last wrote.
struct PlayerRecordFields {
  // Attribution not yet known: the value a new record starts with.
  static constexpr const char* ORGANIC_UNKNOWN = "organic_unknown";

  bool isDataMigration = false;
  float mCoin = 0;
  float mToken = 0;
  float mTodayCoin = 0;
  int64_t mRateTimestamp = 0;
  int64_t mUsedBallCount = 0;
  int64_t createTimestamp = 0;
  int64_t mRateSKipTimestamp = 0;
  int64_t recoverBallTimestamp = 0;
  int64_t addLoginDayTimestamp = 0;
  int32_t mBall = 0;
  int32_t mRate = 0;
  int32_t loginDay = 1;
  int32_t mAdSkillTimes = 0;
  int32_t spinTodayTimes = 0;
  int32_t slotsTodayTimes = 0;
  int32_t mRecoverBallTimes = 30;
  int32_t mCurTodayCoinBrick = 0;
  IntDictionary mFruits;
  IntDictionary mTodayLimitSkillTimes;
  IntDictionary mTodayLimitADSkillTimes;
  std::string mTheme;
  std::string mOrganic = ORGANIC_UNKNOWN;

  bool operator==(const PlayerRecordFields&) const = default;
};

using SavedPlayerData = PlayerRecordFields;

class PlayerData : public PlayerRecordFields {
 public:
  // The 23 keys, in the order of the fields.
  static constexpr const char* KEY_IS_DATA_MIGRATION = "player_is_data_migration";
  static constexpr const char* KEY_COIN = "player_coin";
  static constexpr const char* KEY_TOKEN = "player_token";
  static constexpr const char* KEY_TODAY_COIN = "player_today_coin";
  static constexpr const char* KEY_RATE_TIMESTAMP = "player_rate_timestamp";
  static constexpr const char* KEY_USED_BALL_COUNT = "player_used_ball_count";
  static constexpr const char* KEY_CREATE_TIMESTAMP = "player_create_timestamp";
  static constexpr const char* KEY_RATE_SKIP_TIMESTAMP = "player_rate_skip_timestamp";
  static constexpr const char* KEY_RECOVER_BALL_TIMESTAMP = "player_recover_ball_timestamp";
  static constexpr const char* KEY_ADD_LOGIN_DAY_TIMESTAMP = "player_add_login_day_timestamp";
  static constexpr const char* KEY_BALL = "player_ball";
  static constexpr const char* KEY_RATE = "player_rate";
  static constexpr const char* KEY_LOGIN_DAY = "player_login_day";
  static constexpr const char* KEY_AD_SKILL_TIMES = "player_ad_skill_times";
  static constexpr const char* KEY_SPIN_TODAY_TIMES = "player_spin_today_times";
  static constexpr const char* KEY_SLOTS_TODAY_TIMES = "player_slots_today_times";
  static constexpr const char* KEY_RECOVER_BALL_TIMES = "player_recover_ball_times";
  static constexpr const char* KEY_CUR_TODAY_COIN_BRICK = "player_cur_today_coin_brick";
  static constexpr const char* KEY_FRUITS = "player_fruits";
  static constexpr const char* KEY_TODAY_LIMIT_SKILL_TIMES = "player_today_limit_skill_times";
  static constexpr const char* KEY_TODAY_LIMIT_AD_SKILL_TIMES = "player_today_limit_ad_skill_times";
  static constexpr const char* KEY_THEME = "player_theme";
  static constexpr const char* KEY_ORGANIC = "player_organic";

  bool operator==(const PlayerData&) const = default;

  // Writes all 23 fields to their keys, in field order.
  void SynchronousData() const;
  // Writes only the fields that differ from `lastSaved`, and brings it up to date.
  void SaveChanges(SavedPlayerData& lastSaved) const;
  // Makes `saved` the whole of this record, as a save of all fields leaves it.
  void CopyTo(SavedPlayerData& saved) const;
  // A record read from the store; a missing key gives the field's default. A damaged value gives
  // the default too (a damaged migration flag: migrated), with one log line naming the key, and
  // leaves the other fields as stored.
  static PlayerData LoadFromPrefab();
};
