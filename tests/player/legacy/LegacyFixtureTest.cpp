// Files written by .NET's BinaryFormatter (tools/legacy_record) read back field by field.
#include <gtest/gtest.h>

#include <limits>

#include "player/legacy/LegacyPlayerData.h"
#include "player/legacy/LegacyTestBytes.h"

namespace {

// Pairs a fixture file with the record it must decode to. The read-back test uses both members;
// the prefix test needs only the file name.
struct FixtureCase {
  const char* file;
  LegacyPlayerData expected;
};

// Expected for typical.dat and typical_untyped.dat alike, so a value changed here must change in
// both files.
LegacyPlayerData Typical() {
  LegacyPlayerData data;
  data.isDataMigration = false;
  data.mCoin = 56.78f;
  data.mToken = 910.25f;
  data.mTodayCoin = 1.5f;
  data.mRateTimestamp = 1712345678;
  data.mUsedBallCount = 4321;
  data.createTimestamp = 1711111111;
  data.mRateSKipTimestamp = 1712000000;
  data.recoverBallTimestamp = 1712349999;
  data.addLoginDayTimestamp = 1712361600;
  data.mBall = 17;
  data.mRate = 3;
  data.loginDay = 4;
  data.mAdSkillTimes = 5;
  data.spinTodayTimes = 2;
  data.slotsTodayTimes = 8;
  data.mRecoverBallTimes = 27;
  data.mCurTodayCoinBrick = 1000;
  data.mFruits = LegacyIntDictionary{{105, 3}, {112, 1}, {120, 40}};
  data.mTodayLimitSkillTimes = LegacyIntDictionary{{1, 2}, {6, 1}};
  data.mTodayLimitADSkillTimes = LegacyIntDictionary{{2, 4}};
  data.mTheme = "ocean";
  data.mOrganic = "Non-organic";
  return data;
}

// The zeros are assigned explicitly so that this record differs from a default one, on which
// unread fields could go unnoticed.
LegacyPlayerData NewRecord() {
  LegacyPlayerData data;
  data.isDataMigration = false;
  data.mCoin = data.mToken = data.mTodayCoin = 0.0f;
  data.mRateTimestamp = data.mUsedBallCount = data.createTimestamp = 0;
  data.mRateSKipTimestamp = data.recoverBallTimestamp = data.addLoginDayTimestamp = 0;
  data.mBall = data.mRate = data.mAdSkillTimes = data.spinTodayTimes = data.slotsTodayTimes = 0;
  data.mCurTodayCoinBrick = 0;
  data.loginDay = 1;
  data.mRecoverBallTimes = 30;
  // An empty dictionary is not the same as an unset one: these three must be present with no
  // entries, whereas a null in the file leaves the field unset.
  data.mFruits = data.mTodayLimitSkillTimes = data.mTodayLimitADSkillTimes = LegacyIntDictionary{};
  data.mOrganic = "unknown";  // mTheme is null in the file
  return data;
}

// Pushes the fields to the ends of their ranges and mixes in nulls, so that a lost sign, a
// truncated width or a null read as empty shows up as a difference.
LegacyPlayerData Extremes() {
  LegacyPlayerData data;
  data.isDataMigration = true;
  data.mCoin = -0.5f;
  data.mToken = 3.4028235e38f;
  data.mTodayCoin = 1e-7f;
  data.mRateTimestamp = std::numeric_limits<int64_t>::min();
  data.mUsedBallCount = std::numeric_limits<int64_t>::max();
  data.createTimestamp = -1;
  data.mRateSKipTimestamp = int64_t{1} << 40;
  // The LL makes the product 64-bit: 86400 * 365 * 100 is 3153600000, which is beyond a 32-bit
  // int. The negative result also checks sign handling of a value that needs more than four bytes.
  data.recoverBallTimestamp = -86400LL * 365 * 100;
  data.addLoginDayTimestamp = 4102444800;
  data.mBall = std::numeric_limits<int32_t>::min();
  data.mRate = std::numeric_limits<int32_t>::max();
  data.loginDay = 0;
  data.mAdSkillTimes = -1;
  data.spinTodayTimes = 65536;
  data.slotsTodayTimes = -65536;
  data.mRecoverBallTimes = 0;
  data.mCurTodayCoinBrick = 123456789;
  // The first pair holds the smallest key and the largest value, and the last has both negative,
  // so keys and values alike must be read as signed 32-bit numbers.
  data.mFruits = LegacyIntDictionary{
      {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}, {0, 0}, {-7, -8}};
  // Set to empty here while mTodayLimitSkillTimes stays unset, so one record proves that the
  // reader tells an empty dictionary from a null one.
  data.mTodayLimitADSkillTimes = LegacyIntDictionary{};
  // mTodayLimitSkillTimes, mTheme and mOrganic are null in the file.
  return data;
}

// Expected fields of renamed_assembly.dat. The same file carries extra members that have no field
// here; RecordKeepsClassLibraryAndUnmappedMembers looks at those in the raw record.
LegacyPlayerData RenamedAssembly() {
  LegacyPlayerData data;
  data.isDataMigration = false;
  data.mCoin = 0.01f;
  data.mToken = 1234.5f;
  data.mTodayCoin = 3.0f;
  data.mRateTimestamp = 1700000000;
  data.mUsedBallCount = 77;
  data.createTimestamp = 1699990000;
  data.mRateSKipTimestamp = 0;
  data.recoverBallTimestamp = 1700000300;
  data.addLoginDayTimestamp = 1700006400;
  data.mBall = 12;
  data.mRate = 4;
  data.loginDay = 9;
  data.mAdSkillTimes = 2;
  data.spinTodayTimes = 1;
  data.slotsTodayTimes = 6;
  data.mRecoverBallTimes = 29;
  data.mCurTodayCoinBrick = 500;
  data.mFruits = LegacyIntDictionary{};
  // Fills 25 entries: id 101 maps to 1, id 102 to 2, and so on up to id 125, which maps to 25.
  for (int32_t id = 101; id <= 125; ++id) (*data.mFruits)[id] = id - 100;
  data.mTodayLimitSkillTimes = LegacyIntDictionary{{3, 2}};
  data.mTodayLimitADSkillTimes = LegacyIntDictionary{{3, 2}};
  data.mTheme = "Organic";
  data.mOrganic = "Organic";
  return data;
}

// Stringizes the field name so that a mismatch says which field differs. It relies on parameters
// called actual and expected, which is why it is undefined right after the function.
#define EXPECT_LEGACY_FIELD(field) EXPECT_EQ(actual.field, expected.field) << #field
void ExpectSameFields(const LegacyPlayerData& actual, const LegacyPlayerData& expected) {
  EXPECT_LEGACY_FIELD(isDataMigration);
  EXPECT_LEGACY_FIELD(mCoin);
  EXPECT_LEGACY_FIELD(mToken);
  EXPECT_LEGACY_FIELD(mTodayCoin);
  EXPECT_LEGACY_FIELD(mRateTimestamp);
  EXPECT_LEGACY_FIELD(mUsedBallCount);
  EXPECT_LEGACY_FIELD(createTimestamp);
  EXPECT_LEGACY_FIELD(mRateSKipTimestamp);
  EXPECT_LEGACY_FIELD(recoverBallTimestamp);
  EXPECT_LEGACY_FIELD(addLoginDayTimestamp);
  EXPECT_LEGACY_FIELD(mBall);
  EXPECT_LEGACY_FIELD(mRate);
  EXPECT_LEGACY_FIELD(loginDay);
  EXPECT_LEGACY_FIELD(mAdSkillTimes);
  EXPECT_LEGACY_FIELD(spinTodayTimes);
  EXPECT_LEGACY_FIELD(slotsTodayTimes);
  EXPECT_LEGACY_FIELD(mRecoverBallTimes);
  EXPECT_LEGACY_FIELD(mCurTodayCoinBrick);
  EXPECT_LEGACY_FIELD(mFruits);
  EXPECT_LEGACY_FIELD(mTodayLimitSkillTimes);
  EXPECT_LEGACY_FIELD(mTodayLimitADSkillTimes);
  EXPECT_LEGACY_FIELD(mTheme);
  EXPECT_LEGACY_FIELD(mOrganic);
  // Backs up the list above through the record's own equality operator: a field which that
  // operator compares but which has no line here still fails, though without its name.
  EXPECT_TRUE(actual == expected);
}
#undef EXPECT_LEGACY_FIELD

// Drives both the read-back and the prefix test, so a file added here is checked for its values
// and for each of its truncations.
const FixtureCase kFixtures[] = {
    {"typical.dat", Typical()},
    {"typical_untyped.dat", Typical()},
    {"empty_dictionaries.dat", NewRecord()},
    {"extremes_and_nulls.dat", Extremes()},
    {"renamed_assembly.dat", RenamedAssembly()},
};

TEST(LegacyRecordFixtures, EveryFieldOfEveryFileReadsBack) {
  for (const FixtureCase& fixture : kFixtures) {
    SCOPED_TRACE(fixture.file);
    std::string error;
    const auto data = ReadLegacyPlayerDataFile(LegacyFixturePath(fixture.file), error);
    // Has to be ASSERT rather than EXPECT, because the next line dereferences data.
    ASSERT_TRUE(data) << error;
    ExpectSameFields(*data, fixture.expected);
  }
}

// Cuts each file at each length from 0 to one byte short of the whole. The longest prefix lacks
// just the final byte, so the reader must insist on the end of the stream even when the fields it
// wants have already been read.
TEST(LegacyRecordFixtures, EveryShorterPrefixIsRefused) {
  for (const FixtureCase& fixture : kFixtures) {
    SCOPED_TRACE(fixture.file);
    const Bytes bytes = ReadLegacyFixture(fixture.file);
    for (size_t length = 0; length < bytes.size(); ++length) {
      // Declared inside the loop, so the check for a non-empty error proves that this very prefix
      // got a reason, not an earlier one.
      std::string error;
      const auto data = ReadLegacyPlayerData(std::span(bytes.data(), length), error);
      ASSERT_FALSE(data) << "prefix of " << length << " bytes was accepted";
      ASSERT_FALSE(error.empty()) << "no reason for a prefix of " << length << " bytes";
    }
  }
}

// Works one level below the field mapping: ReadLegacyRecord returns the members by name, including
// those that LegacyPlayerData has no field for.
TEST(LegacyRecordFixtures, RecordKeepsClassLibraryAndUnmappedMembers) {
  std::string error;
  const auto record = ReadLegacyRecord(ReadLegacyFixture("renamed_assembly.dat"), error);
  ASSERT_TRUE(record) << error;
  EXPECT_EQ(record->className, "Brickfall.Legacy.PlayerData");
  EXPECT_TRUE(record->libraryName.starts_with("BrickfallLegacyV2, Version=0.0.0.0")) << record->libraryName;
  // Auto-property members are listed under the property name.
  EXPECT_TRUE(record->members.contains("isDataMigration"));
  // The .NET compiler stores an auto-property in a field of this name. The reader must replace it
  // by the plain property name, not keep both.
  EXPECT_FALSE(record->members.contains("<isDataMigration>k__BackingField"));
  EXPECT_EQ(record->members.at("legacyRatio"), LegacyValue{2.5});
  EXPECT_EQ(record->members.at("legacyFlags"), LegacyValue{int32_t{7}});
  // Arrays of whatever element type or shape are reduced to the marker "array"; their contents are
  // not kept, but the reader still has to get past them to reach the rest of the stream.
  for (const char* array : {"legacyInts", "legacyNames", "legacyObjects", "legacyJagged", "legacyGrid"}) {
    EXPECT_EQ(record->members.at(array), LegacyValue{LegacyOther{"array"}}) << array;
  }
}

// The same file reads well in kFixtures, through ReadLegacyPlayerDataFile. Here no member types
// are passed, and without them the reader cannot know how many bytes each primitive value takes,
// so it must refuse instead of guessing.
TEST(LegacyRecordFixtures, UntypedStreamNeedsThePrimitiveMemberTypes) {
  std::string error;
  EXPECT_FALSE(ReadLegacyRecord(ReadLegacyFixture("typical_untyped.dat"), error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
