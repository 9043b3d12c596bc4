/*
 * Turns the bytes of an old record file into a LegacyPlayerData. One table, kFields, drives
 * everything: it tells the record reader the types of the primitive members, and it tells
 * FillLegacyPlayerData which member goes into which field. The file reader checks the size, loads
 * the bytes and hands them to ReadLegacyPlayerData, which resolves the record and then fills the
 * fields. Each stage reports failure through its return value and puts the reason in `error`.
 */
#include "player/legacy/LegacyPlayerData.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace {

// A pointer to an optional member. Holding these in a variant lets one table list fields of
// different types, and std::visit gives each type back at compile time.
template <typename T>
using Field = std::optional<T> LegacyPlayerData::*;

using FieldTarget = std::variant<Field<bool>, Field<float>, Field<int64_t>, Field<int32_t>,
                                 Field<LegacyIntDictionary>, Field<std::string>>;

struct FieldEntry {
  std::string_view name;
  FieldTarget target;
};

// The names are looked up in the record exactly as written here. A misspelled one raises no error:
// its field just stays empty, as if the file lacked the member.
const FieldEntry kFields[] = {
    {"isDataMigration", &LegacyPlayerData::isDataMigration},
    {"mCoin", &LegacyPlayerData::mCoin},
    {"mToken", &LegacyPlayerData::mToken},
    {"mTodayCoin", &LegacyPlayerData::mTodayCoin},
    {"mRateTimestamp", &LegacyPlayerData::mRateTimestamp},
    {"mUsedBallCount", &LegacyPlayerData::mUsedBallCount},
    {"createTimestamp", &LegacyPlayerData::createTimestamp},
    {"mRateSKipTimestamp", &LegacyPlayerData::mRateSKipTimestamp},
    {"recoverBallTimestamp", &LegacyPlayerData::recoverBallTimestamp},
    {"addLoginDayTimestamp", &LegacyPlayerData::addLoginDayTimestamp},
    {"mBall", &LegacyPlayerData::mBall},
    {"mRate", &LegacyPlayerData::mRate},
    {"loginDay", &LegacyPlayerData::loginDay},
    {"mAdSkillTimes", &LegacyPlayerData::mAdSkillTimes},
    {"spinTodayTimes", &LegacyPlayerData::spinTodayTimes},
    {"slotsTodayTimes", &LegacyPlayerData::slotsTodayTimes},
    {"mRecoverBallTimes", &LegacyPlayerData::mRecoverBallTimes},
    {"mCurTodayCoinBrick", &LegacyPlayerData::mCurTodayCoinBrick},
    {"mFruits", &LegacyPlayerData::mFruits},
    {"mTodayLimitSkillTimes", &LegacyPlayerData::mTodayLimitSkillTimes},
    {"mTodayLimitADSkillTimes", &LegacyPlayerData::mTodayLimitADSkillTimes},
    {"mTheme", &LegacyPlayerData::mTheme},
    {"mOrganic", &LegacyPlayerData::mOrganic},
};

constexpr std::string_view kClassName = "PlayerData";

// Accepts "PlayerData", "Game.PlayerData" and "Outer+PlayerData", but not "OldPlayerData", where
// the character before the suffix is 'd'. The equal-length case returns first because the
// separator index would otherwise wrap below zero.
bool IsPlayerDataClass(std::string_view name) {
  if (!name.ends_with(kClassName)) return false;
  if (name.size() == kClassName.size()) return true;
  const char separator = name[name.size() - kClassName.size() - 1];
  return separator == '.' || separator == '+';
}

std::optional<float> ToFloat(const LegacyValue& value) {
  if (const auto* single = std::get_if<float>(&value)) {
    if (std::isfinite(*single)) return *single;
  } else if (const auto* wide = std::get_if<double>(&value)) {
    // The range is tested before the cast, since converting a double that float cannot hold is
    // undefined. 1e39 is refused here.
    if (std::isfinite(*wide) && std::fabs(*wide) <= std::numeric_limits<float>::max())
      return static_cast<float>(*wide);
  } else if (const auto* small = std::get_if<int32_t>(&value)) {
    return static_cast<float>(*small);
  } else if (const auto* large = std::get_if<int64_t>(&value)) {
    // Large integers are rounded: 16777217 becomes 16777216, as a float has 24 bits of precision.
    return static_cast<float>(*large);
  }
  return std::nullopt;
}

// Tries the permitted conversions first, then an exact type match. For a 32-bit field, an Int64 of
// 7 becomes 7, while 5000000000 fails the range test, finds no exact match either and yields
// nothing.
template <typename T>
std::optional<T> Convert(const LegacyValue& value) {
  if constexpr (std::is_same_v<T, float>) {
    return ToFloat(value);
  } else if constexpr (std::is_same_v<T, int64_t>) {
    if (const auto* small = std::get_if<int32_t>(&value)) return *small;
  } else if constexpr (std::is_same_v<T, int32_t>) {
    const auto* large = std::get_if<int64_t>(&value);
    if (large && *large >= std::numeric_limits<int32_t>::min() &&
        *large <= std::numeric_limits<int32_t>::max()) {
      return static_cast<int32_t>(*large);
    }
  }
  if (const auto* exact = std::get_if<T>(&value)) return *exact;
  return std::nullopt;
}

template <typename T>
constexpr std::string_view ExpectedKind() {
  if constexpr (std::is_same_v<T, bool>) return "a Boolean";
  if constexpr (std::is_same_v<T, float>) return "a finite number";
  if constexpr (std::is_same_v<T, int64_t>) return "a 64-bit integer";
  if constexpr (std::is_same_v<T, int32_t>) return "a 32-bit integer";
  if constexpr (std::is_same_v<T, LegacyIntDictionary>) return "an integer dictionary";
  if constexpr (std::is_same_v<T, std::string>) return "a String";
}

// Strings and dictionaries give nothing, which keeps them out of the primitive member table.
template <typename T>
constexpr std::optional<nrbf::PrimitiveType> PrimitiveOf() {
  if constexpr (std::is_same_v<T, bool>) return nrbf::PrimitiveType::Boolean;
  if constexpr (std::is_same_v<T, float>) return nrbf::PrimitiveType::Single;
  if constexpr (std::is_same_v<T, int64_t>) return nrbf::PrimitiveType::Int64;
  if constexpr (std::is_same_v<T, int32_t>) return nrbf::PrimitiveType::Int32;
  return std::nullopt;
}

}  // namespace

const nrbf::PrimitiveMembers& LegacyPlayerDataPrimitiveMembers() {
  // Built once, on the first call, and kept until the program ends, so callers may hold the
  // reference.
  static const nrbf::PrimitiveMembers members = [] {
    nrbf::PrimitiveMembers result;
    for (const FieldEntry& field : kFields) {
      // Only the type of the member pointer matters here; declval stands inside decltype, so no
      // LegacyPlayerData is created.
      std::visit(
          [&](auto target) {
            using T = typename std::remove_reference_t<decltype(std::declval<LegacyPlayerData>().*
                                                                target)>::value_type;
            if (const auto type = PrimitiveOf<T>()) result.emplace(std::string(field.name), *type);
          },
          field.target);
    }
    return result;
  }();
  return members;
}

// Fields are written in table order as they convert. When this returns false, `data` may already
// hold the members before the bad one, so the caller has to discard it.
bool FillLegacyPlayerData(const LegacyRecord& record, LegacyPlayerData& data, std::string& error) {
  if (!IsPlayerDataClass(record.className)) {
    error = "the record holds a " + nrbf::Abbreviate(record.className) + ", not a PlayerData";
    return false;
  }
  for (const FieldEntry& field : kFields) {
    const auto member = record.members.find(field.name);
    // Skipping leaves whatever `data` held for this field, which is an empty optional when the
    // caller passes a new object.
    if (member == record.members.end() || std::holds_alternative<LegacyNull>(member->second)) continue;
    const bool converted = std::visit(
        [&](auto target) {
          using T = typename std::remove_reference_t<decltype(data.*target)>::value_type;
          auto value = Convert<T>(member->second);
          if (!value) {
            error = "member " + std::string(field.name) + " holds " + LegacyValueKind(member->second) +
                    " where " + std::string(ExpectedKind<T>()) + " belongs";
            return false;
          }
          data.*target = std::move(*value);
          return true;
        },
        field.target);
    if (!converted) return false;
  }
  return true;
}

std::optional<LegacyPlayerData> ReadLegacyPlayerData(std::span<const uint8_t> bytes, std::string& error) {
  const auto record = ReadLegacyRecord(bytes, error, LegacyPlayerDataPrimitiveMembers());
  if (!record) return std::nullopt;
  LegacyPlayerData data;
  if (!FillLegacyPlayerData(*record, data, error)) return std::nullopt;
  return data;
}

std::optional<LegacyPlayerData> ReadLegacyPlayerDataFile(const std::filesystem::path& path,
                                                         std::string& error) {
  // With an error code, file_size reports a missing or unreadable file through it instead of
  // throwing.
  std::error_code failure;
  const uintmax_t size = std::filesystem::file_size(path, failure);
  if (failure) {
    error = "cannot read " + path.string() + ": " + failure.message();
    return std::nullopt;
  }
  // Checked before the buffer is allocated, so an oversized file costs no memory. A file of
  // exactly 1048576 bytes still passes.
  if (size > LEGACY_FILE_MAX_BYTES) {
    error = path.string() + " is " + std::to_string(size) + " bytes, more than a player record can be";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  // Reading fewer bytes than requested sets the fail state, so a file that shrank after the size
  // check is refused.
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    error = "cannot read " + path.string();
    return std::nullopt;
  }
  auto data = ReadLegacyPlayerData(bytes, error);
  // The inner reader knows only bytes, so the path is added here.
  if (!data) error = path.string() + ": " + error;
  return data;
}
