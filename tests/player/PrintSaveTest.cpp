/*
 * Runs the built binary with --print-save on a temporary data directory seeded with a legacy save,
 * and checks the JSON it prints. The first run has to migrate PlayerData.dat; the second run over
 * the same directory must print an equal record, so the directory is removed only after both.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// Captures standard output only. When popen fails the result is empty, and json::parse throws on
// it, so a binary that cannot run still fails the test.
std::string RunCommand(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), n);
  pclose(pipe);
  return out;
}

TEST(PrintSave, PrintsTheMigratedRecordWithEveryFieldAndTheArm) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("brickfall-print-save-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file(std::string(BRICKFALL_TEST_DATA_DIR) + "/player/legacy/typical.dat",
                             dir / "PlayerData.dat");

  const auto json = nlohmann::json::parse(
      RunCommand(std::string(BRICKFALL_BINARY) + " --print-save --data-dir " + dir.string()));
  EXPECT_EQ(json.size(), 24u);
  EXPECT_EQ(json["isDataMigration"], true);
  EXPECT_EQ(json["mToken"], 910.25);
  EXPECT_EQ(json["loginDay"], 5);  // at least one midnight since the legacy boundary: +1
  EXPECT_TRUE(json["spinAB"].is_string());
  for (const char* field : {"mCoin", "mRateSKipTimestamp", "mTodayLimitADSkillTimes", "mOrganic", "mTheme"})
    EXPECT_TRUE(json.contains(field)) << field;

  // The second run reads the store: the same record.
  const auto again = nlohmann::json::parse(
      RunCommand(std::string(BRICKFALL_BINARY) + " --print-save --data-dir " + dir.string()));
  EXPECT_EQ(again, json);
  std::filesystem::remove_all(dir);
}

}  // namespace
