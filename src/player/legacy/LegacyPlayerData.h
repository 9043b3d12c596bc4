#pragma once
// The player record fields of a legacy record file: which member feeds which field, and how.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "player/legacy/LegacyRecord.h"

// Every field the legacy file may carry. A field stays empty when its member is missing or null;
// the caller keeps its own value for it.
struct LegacyPlayerData {
  std::optional<bool> isDataMigration;
  std::optional<float> mCoin;
  std::optional<float> mToken;
  std::optional<float> mTodayCoin;
  std::optional<int64_t> mRateTimestamp;
  std::optional<int64_t> mUsedBallCount;
  std::optional<int64_t> createTimestamp;
  std::optional<int64_t> mRateSKipTimestamp;
  std::optional<int64_t> recoverBallTimestamp;
  std::optional<int64_t> addLoginDayTimestamp;
  std::optional<int32_t> mBall;
  std::optional<int32_t> mRate;
  std::optional<int32_t> loginDay;
  std::optional<int32_t> mAdSkillTimes;
  std::optional<int32_t> spinTodayTimes;
  std::optional<int32_t> slotsTodayTimes;
  std::optional<int32_t> mRecoverBallTimes;
  std::optional<int32_t> mCurTodayCoinBrick;
  std::optional<LegacyIntDictionary> mFruits;
  std::optional<LegacyIntDictionary> mTodayLimitSkillTimes;
  std::optional<LegacyIntDictionary> mTodayLimitADSkillTimes;
  std::optional<std::string> mTheme;
  std::optional<std::string> mOrganic;

  bool operator==(const LegacyPlayerData&) const = default;
};

// Largest legacy file read; real ones are a few kilobytes.
inline constexpr uintmax_t LEGACY_FILE_MAX_BYTES = 1 << 20;

// Types of the primitive fields, for files written without member types.
const nrbf::PrimitiveMembers& LegacyPlayerDataPrimitiveMembers();

// Fills `data` from a record whose class is PlayerData (any namespace). Integer members widen
// (Int32 into a 64-bit field), 64-bit values narrow into 32-bit fields only when they fit, and
// floats accept Single, Double within range and integers. A member of another kind, or a float
// that is not finite, refuses the record. Members the record does not know are ignored.
bool FillLegacyPlayerData(const LegacyRecord& record, LegacyPlayerData& data, std::string& error);

// Reads and maps in one step; `error` gets the reason on failure.
std::optional<LegacyPlayerData> ReadLegacyPlayerData(std::span<const uint8_t> bytes, std::string& error);
std::optional<LegacyPlayerData> ReadLegacyPlayerDataFile(const std::filesystem::path& path,
                                                         std::string& error);
