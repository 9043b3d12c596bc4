#include "player/PlayerDataJson.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdlib>
#include <string>

namespace {
// The float's shortest text read back as a double, so 56.78f prints as 56.78.
double Shortest(float v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::strtod(std::string(buf, r.ptr).c_str(), nullptr);
}

nlohmann::json Dictionary(const IntDictionary& d) {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [k, v] : d) out[std::to_string(k)] = v;
  return out;
}
}  // namespace

std::string PlayerDataToJson(const PlayerData& d, const std::string& spinArm) {
  nlohmann::ordered_json j;
  j["isDataMigration"] = d.isDataMigration;
  j["mCoin"] = Shortest(d.mCoin);
  j["mToken"] = Shortest(d.mToken);
  j["mTodayCoin"] = Shortest(d.mTodayCoin);
  j["mRateTimestamp"] = d.mRateTimestamp;
  j["mUsedBallCount"] = d.mUsedBallCount;
  j["createTimestamp"] = d.createTimestamp;
  j["mRateSKipTimestamp"] = d.mRateSKipTimestamp;
  j["recoverBallTimestamp"] = d.recoverBallTimestamp;
  j["addLoginDayTimestamp"] = d.addLoginDayTimestamp;
  j["mBall"] = d.mBall;
  j["mRate"] = d.mRate;
  j["loginDay"] = d.loginDay;
  j["mAdSkillTimes"] = d.mAdSkillTimes;
  j["spinTodayTimes"] = d.spinTodayTimes;
  j["slotsTodayTimes"] = d.slotsTodayTimes;
  j["mRecoverBallTimes"] = d.mRecoverBallTimes;
  j["mCurTodayCoinBrick"] = d.mCurTodayCoinBrick;
  j["mFruits"] = Dictionary(d.mFruits);
  j["mTodayLimitSkillTimes"] = Dictionary(d.mTodayLimitSkillTimes);
  j["mTodayLimitADSkillTimes"] = Dictionary(d.mTodayLimitADSkillTimes);
  j["mTheme"] = d.mTheme;
  j["mOrganic"] = d.mOrganic;
  j["spinAB"] = spinArm;
  return j.dump();
}
