// Which legacy member feeds which field, with which conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "player/legacy/LegacyPlayerData.h"

namespace {

// Builds a record directly, without a byte stream, so that these tests exercise only the mapping
// from members to fields. One member is enough, as absent members are accepted.
LegacyRecord RecordWith(std::string member, LegacyValue value, std::string className = "PlayerData") {
  LegacyRecord record;
  record.className = std::move(className);
  record.members.emplace(std::move(member), std::move(value));
  return record;
}

// A member as the stream might hold it, and a predicate for the field it must end up in.
struct ConversionCase {
  const char* member;
  LegacyValue value;
  std::function<bool(const LegacyPlayerData&)> check;
};

// Integers may change width as long as the value fits, so both ends of the 32-bit range are
// accepted from an Int64. Floating fields also take doubles and integers; 2^40 is a power of two
// and so exact in a float. A null leaves the field unset, and an unknown member changes nothing.
const ConversionCase kAccepted[] = {
    {"mUsedBallCount", int32_t{-5}, [](const auto& d) { return d.mUsedBallCount == -5; }},
    {"mBall", int64_t{2147483647}, [](const auto& d) { return d.mBall == 2147483647; }},
    {"mBall", int64_t{-2147483648LL},
     [](const auto& d) { return d.mBall == std::numeric_limits<int32_t>::min(); }},
    {"mCoin", 0.25, [](const auto& d) { return d.mCoin == 0.25f; }},
    {"mCoin", int32_t{7}, [](const auto& d) { return d.mCoin == 7.0f; }},
    {"mToken", int64_t{1} << 40, [](const auto& d) { return d.mToken == 1099511627776.0f; }},
    {"mTheme", std::string("dark"), [](const auto& d) { return d.mTheme == "dark"; }},
    {"isDataMigration", true, [](const auto& d) { return d.isDataMigration == true; }},
    {"mFruits", LegacyIntDictionary{{101, 2}},
     [](const auto& d) {
       return d.mFruits == LegacyIntDictionary{{101, 2}};
     }},
    {"mOrganic", LegacyNull{}, [](const auto& d) { return !d.mOrganic; }},
    {"mFruits", LegacyNull{}, [](const auto& d) { return !d.mFruits; }},
    {"someOtherMember", LegacyOther{"array"}, [](const auto& d) { return d == LegacyPlayerData{}; }},
};

// A new record is filled for each case, so a value left over from an earlier one cannot satisfy
// the check.
TEST(LegacyPlayerDataFill, AcceptedConversions) {
  for (const ConversionCase& conversion : kAccepted) {
    SCOPED_TRACE(conversion.member);
    LegacyPlayerData data;
    std::string error;
    ASSERT_TRUE(FillLegacyPlayerData(RecordWith(conversion.member, conversion.value), data, error)) << error;
    EXPECT_TRUE(conversion.check(data));
  }
}

// A value the field cannot take and the part of the message that must name the member and the type
// it holds.
struct RefusalCase {
  const char* member;
  LegacyValue value;
  const char* reason;
};

// Marks the other side of the limits in kAccepted: 2147483648 is one more than a 32-bit field can
// hold. 1e300 is finite as a double but not as a float, so finiteness counts after the conversion.
// 1.0 is refused for an integer field although it is whole, and an Int32 of 1 does not pass for
// true.
const RefusalCase kRefused[] = {
    {"mBall", int64_t{2147483648LL}, "member mBall holds Int64 where a 32-bit integer belongs"},
    {"mRateTimestamp", 1.0, "member mRateTimestamp holds Double where a 64-bit integer belongs"},
    {"mCoin", 1e300, "member mCoin holds Double where a finite number belongs"},
    {"mCoin", std::numeric_limits<float>::quiet_NaN(), "member mCoin holds Single"},
    {"mToken", std::numeric_limits<float>::infinity(), "member mToken holds Single"},
    {"isDataMigration", int32_t{1}, "member isDataMigration holds Int32 where a Boolean belongs"},
    {"mTheme", int32_t{1}, "member mTheme holds Int32 where a String belongs"},
    {"mFruits", LegacyOther{"array"}, "member mFruits holds array where an integer dictionary belongs"},
};

TEST(LegacyPlayerDataFill, IncompatibleMembersRefuseTheRecord) {
  for (const RefusalCase& refusal : kRefused) {
    SCOPED_TRACE(refusal.member);
    LegacyPlayerData data;
    std::string error;
    EXPECT_FALSE(FillLegacyPlayerData(RecordWith(refusal.member, refusal.value), data, error));
    EXPECT_NE(error.find(refusal.reason), std::string::npos) << "error was: " << error;
  }
}

// Only the last part of the class name counts, and it must begin after a dot or after the plus
// sign .NET uses for nested classes. NotPlayerData ends in the right letters but has no separator
// before them, so it is refused.
TEST(LegacyPlayerDataFill, ClassMustBePlayerDataInAnyNamespace) {
  for (const char* name : {"PlayerData", "Game.Save.PlayerData", "Outer+PlayerData"}) {
    LegacyPlayerData data;
    std::string error;
    EXPECT_TRUE(FillLegacyPlayerData(RecordWith("mBall", int32_t{3}, name), data, error)) << name;
    EXPECT_EQ(data.mBall, 3) << name;
  }
  for (const char* name : {"NotPlayerData", "PlayerData2", "System.String"}) {
    LegacyPlayerData data;
    std::string error;
    EXPECT_FALSE(FillLegacyPlayerData(RecordWith("mBall", int32_t{3}, name), data, error)) << name;
    EXPECT_NE(error.find("not a PlayerData"), std::string::npos) << error;
  }
}

// This table supplies the types that an untyped stream leaves out. Dictionaries and texts are
// absent from it because they are stored as objects with records of their own. A primitive field
// added to the player record needs an entry here and a new count.
TEST(LegacyPlayerDataFill, UntypedPrimitiveMembersCoverEveryPrimitiveField) {
  const auto& members = LegacyPlayerDataPrimitiveMembers();
  EXPECT_EQ(members.size(), 18u);  // the 23 fields less 3 dictionaries and 2 texts
  EXPECT_EQ(members.at("isDataMigration"), nrbf::PrimitiveType::Boolean);
  EXPECT_EQ(members.at("mTodayCoin"), nrbf::PrimitiveType::Single);
  EXPECT_EQ(members.at("addLoginDayTimestamp"), nrbf::PrimitiveType::Int64);
  EXPECT_EQ(members.at("mCurTodayCoinBrick"), nrbf::PrimitiveType::Int32);
  EXPECT_FALSE(members.contains("mFruits"));
}

// Gives each test its own directory under the system's temporary path, with the test name in it so
// that tests of this class do not share files. It exists before the test body runs and is deleted
// with its contents afterwards.
class LegacyPlayerDataFile : public ::testing::Test {
 protected:
  void SetUp() override {
    mDir = std::filesystem::temp_directory_path() /
           ("legacy_record_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(mDir);
  }
  void TearDown() override { std::filesystem::remove_all(mDir); }
  std::filesystem::path mDir;
};

TEST_F(LegacyPlayerDataFile, MissingFileIsRefusedNamingThePath) {
  std::string error;
  EXPECT_FALSE(ReadLegacyPlayerDataFile(mDir / "absent.dat", error));
  EXPECT_NE(error.find("absent.dat"), std::string::npos) << error;
}

// The file is one byte over the limit. The message must speak of the size, not of a stream error,
// which shows that the size is checked before the contents are parsed.
TEST_F(LegacyPlayerDataFile, OversizedFileIsRefusedUnread) {
  const auto path = mDir / "big.dat";
  { std::ofstream(path, std::ios::binary) << std::string(LEGACY_FILE_MAX_BYTES + 1, '\0'); }
  // By now the braces above have closed the stream, so the file has its full size on disk before
  // it is examined.
  std::string error;
  EXPECT_FALSE(ReadLegacyPlayerDataFile(path, error));
  EXPECT_NE(error.find("more than a player record can be"), std::string::npos) << error;
}

TEST_F(LegacyPlayerDataFile, DamagedFileErrorNamesThePath) {
  const auto path = mDir / "damaged.dat";
  { std::ofstream(path, std::ios::binary) << "not a record"; }
  std::string error;
  EXPECT_FALSE(ReadLegacyPlayerDataFile(path, error));
  // Checks the complete text: the file reader puts the path and a colon before the message of the
  // stream reader, which itself ends with the byte position.
  EXPECT_EQ(error, path.string() + ": missing stream header at byte 0");
}

}  // namespace
