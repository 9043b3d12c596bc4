#include "player/PlayerData.h"

#include <charconv>
#include <functional>

#include "engine/core/Log.h"
#include "player/DataManager.h"

namespace {
constexpr const char* kZeroText = "0";

void SetInt64(const char* key, int64_t value) { DataManager::SetString(key, std::to_string(value)); }

int64_t ParseInt64(const char* key, const std::string& text) {
  int64_t value = 0;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  if (begin != end && *begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc{} || ptr != end || begin == end)
    throw StoredValueError(key, text, "not a 64-bit decimal integer");
  return value;
}

// Runs one field's load; a damaged stored value leaves the field at its default and is logged.
void LoadField(const char* key, const std::function<void()>& load) {
  try {
    load();
  } catch (const StoredValueError& e) {
    engine::Log::Error(engine::Cat("player record: damaged value under '", key, "' (", e.text(),
                                   "), using the default"));
  }
}
}  // namespace

void PlayerData::SynchronousData() const {
  DataManager::SetBool(KEY_IS_DATA_MIGRATION, isDataMigration);
  DataManager::SetFloat(KEY_COIN, mCoin);
  DataManager::SetFloat(KEY_TOKEN, mToken);
  DataManager::SetFloat(KEY_TODAY_COIN, mTodayCoin);
  SetInt64(KEY_RATE_TIMESTAMP, mRateTimestamp);
  SetInt64(KEY_USED_BALL_COUNT, mUsedBallCount);
  SetInt64(KEY_CREATE_TIMESTAMP, createTimestamp);
  SetInt64(KEY_RATE_SKIP_TIMESTAMP, mRateSKipTimestamp);
  SetInt64(KEY_RECOVER_BALL_TIMESTAMP, recoverBallTimestamp);
  SetInt64(KEY_ADD_LOGIN_DAY_TIMESTAMP, addLoginDayTimestamp);
  DataManager::SetInt(KEY_BALL, mBall);
  DataManager::SetInt(KEY_RATE, mRate);
  DataManager::SetInt(KEY_LOGIN_DAY, loginDay);
  DataManager::SetInt(KEY_AD_SKILL_TIMES, mAdSkillTimes);
  DataManager::SetInt(KEY_SPIN_TODAY_TIMES, spinTodayTimes);
  DataManager::SetInt(KEY_SLOTS_TODAY_TIMES, slotsTodayTimes);
  DataManager::SetInt(KEY_RECOVER_BALL_TIMES, mRecoverBallTimes);
  DataManager::SetInt(KEY_CUR_TODAY_COIN_BRICK, mCurTodayCoinBrick);
  DataManager::SetIntDictionary(KEY_FRUITS, mFruits);
  DataManager::SetIntDictionary(KEY_TODAY_LIMIT_SKILL_TIMES, mTodayLimitSkillTimes);
  DataManager::SetIntDictionary(KEY_TODAY_LIMIT_AD_SKILL_TIMES, mTodayLimitADSkillTimes);
  DataManager::SetString(KEY_THEME, mTheme);
  DataManager::SetString(KEY_ORGANIC, mOrganic);
}

PlayerData PlayerData::LoadFromPrefab() {
  PlayerData d;
  auto int64Field = [](const char* key, int64_t& field) {
    LoadField(key, [&] { field = ParseInt64(key, DataManager::GetString(key, kZeroText)); });
  };
  auto dictField = [](const char* key, IntDictionary& field) {
    LoadField(key, [&] { field = DataManager::GetIntDictionary(key); });
  };
  LoadField(KEY_IS_DATA_MIGRATION,
            [&] { d.isDataMigration = DataManager::GetBool(KEY_IS_DATA_MIGRATION, DataManager::FALSE_TEXT); });
  d.mCoin = DataManager::GetFloat(KEY_COIN, 0);
  d.mToken = DataManager::GetFloat(KEY_TOKEN, 0);
  d.mTodayCoin = DataManager::GetFloat(KEY_TODAY_COIN, 0);
  int64Field(KEY_RATE_TIMESTAMP, d.mRateTimestamp);
  int64Field(KEY_USED_BALL_COUNT, d.mUsedBallCount);
  int64Field(KEY_CREATE_TIMESTAMP, d.createTimestamp);
  int64Field(KEY_RATE_SKIP_TIMESTAMP, d.mRateSKipTimestamp);
  int64Field(KEY_RECOVER_BALL_TIMESTAMP, d.recoverBallTimestamp);
  int64Field(KEY_ADD_LOGIN_DAY_TIMESTAMP, d.addLoginDayTimestamp);
  d.mBall = DataManager::GetInt(KEY_BALL, 0);
  d.mRate = DataManager::GetInt(KEY_RATE, 0);
  d.loginDay = DataManager::GetInt(KEY_LOGIN_DAY, 1);
  d.mAdSkillTimes = DataManager::GetInt(KEY_AD_SKILL_TIMES, 0);
  d.spinTodayTimes = DataManager::GetInt(KEY_SPIN_TODAY_TIMES, 0);
  d.slotsTodayTimes = DataManager::GetInt(KEY_SLOTS_TODAY_TIMES, 0);
  d.mRecoverBallTimes = DataManager::GetInt(KEY_RECOVER_BALL_TIMES, 30);
  d.mCurTodayCoinBrick = DataManager::GetInt(KEY_CUR_TODAY_COIN_BRICK, 0);
  dictField(KEY_FRUITS, d.mFruits);
  dictField(KEY_TODAY_LIMIT_SKILL_TIMES, d.mTodayLimitSkillTimes);
  dictField(KEY_TODAY_LIMIT_AD_SKILL_TIMES, d.mTodayLimitADSkillTimes);
  d.mTheme = DataManager::GetString(KEY_THEME, "");
  d.mOrganic = DataManager::GetString(KEY_ORGANIC, ORGANIC_UNKNOWN);
  return d;
}
