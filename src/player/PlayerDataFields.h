/*
 * Gives saving, loading, copying, legacy migration and JSON output one shared walk over the player
 * record. The visitor is called once per field with its descriptor and that member of each record
 * passed, so overloads or generic lambdas choose the treatment by type. The order is part of the
 * contract: the store keys are collected in one walk and matched by position in later ones.
 */
#pragma once
// The 23 fields of the player record in one table: name, storage key and member, in field order.
// `ForEachField(visit, a, b...)` calls visit(field, a.member, b.member...) for every field of
// records that share the field names (PlayerData, LegacyPlayerData).
#include "player/PlayerData.h"

// `name` labels the member in the JSON output and `key` addresses the settings store. Both point
// at string literals, so a descriptor can be copied freely.
struct PlayerDataField {
  const char* name;
  const char* key;
};

// Each `r.member...` expands to one argument per record: one record gives visit(field, a.mCoin),
// two give visit(field, a.mCoin, b.mCoin). Records may be const, and their member types may
// differ, as with the legacy record, whose values are tested and then dereferenced.
template <class Visit, class... Records>
void ForEachField(Visit&& visit, Records&... r) {
  using D = PlayerData;
  visit(PlayerDataField{"isDataMigration", D::KEY_IS_DATA_MIGRATION}, r.isDataMigration...);
  visit(PlayerDataField{"mCoin", D::KEY_COIN}, r.mCoin...);
  visit(PlayerDataField{"mToken", D::KEY_TOKEN}, r.mToken...);
  visit(PlayerDataField{"mTodayCoin", D::KEY_TODAY_COIN}, r.mTodayCoin...);
  visit(PlayerDataField{"mRateTimestamp", D::KEY_RATE_TIMESTAMP}, r.mRateTimestamp...);
  visit(PlayerDataField{"mUsedBallCount", D::KEY_USED_BALL_COUNT}, r.mUsedBallCount...);
  visit(PlayerDataField{"createTimestamp", D::KEY_CREATE_TIMESTAMP}, r.createTimestamp...);
  // The capital K is the member's own spelling and shows up unchanged in the JSON.
  visit(PlayerDataField{"mRateSKipTimestamp", D::KEY_RATE_SKIP_TIMESTAMP}, r.mRateSKipTimestamp...);
  visit(PlayerDataField{"recoverBallTimestamp", D::KEY_RECOVER_BALL_TIMESTAMP}, r.recoverBallTimestamp...);
  visit(PlayerDataField{"addLoginDayTimestamp", D::KEY_ADD_LOGIN_DAY_TIMESTAMP}, r.addLoginDayTimestamp...);
  visit(PlayerDataField{"mBall", D::KEY_BALL}, r.mBall...);
  visit(PlayerDataField{"mRate", D::KEY_RATE}, r.mRate...);
  visit(PlayerDataField{"loginDay", D::KEY_LOGIN_DAY}, r.loginDay...);
  visit(PlayerDataField{"mAdSkillTimes", D::KEY_AD_SKILL_TIMES}, r.mAdSkillTimes...);
  visit(PlayerDataField{"spinTodayTimes", D::KEY_SPIN_TODAY_TIMES}, r.spinTodayTimes...);
  visit(PlayerDataField{"slotsTodayTimes", D::KEY_SLOTS_TODAY_TIMES}, r.slotsTodayTimes...);
  visit(PlayerDataField{"mRecoverBallTimes", D::KEY_RECOVER_BALL_TIMES}, r.mRecoverBallTimes...);
  visit(PlayerDataField{"mCurTodayCoinBrick", D::KEY_CUR_TODAY_COIN_BRICK}, r.mCurTodayCoinBrick...);
  visit(PlayerDataField{"mFruits", D::KEY_FRUITS}, r.mFruits...);
  visit(PlayerDataField{"mTodayLimitSkillTimes", D::KEY_TODAY_LIMIT_SKILL_TIMES}, r.mTodayLimitSkillTimes...);
  visit(PlayerDataField{"mTodayLimitADSkillTimes", D::KEY_TODAY_LIMIT_AD_SKILL_TIMES},
        r.mTodayLimitADSkillTimes...);
  visit(PlayerDataField{"mTheme", D::KEY_THEME}, r.mTheme...);
  visit(PlayerDataField{"mOrganic", D::KEY_ORGANIC}, r.mOrganic...);
}
