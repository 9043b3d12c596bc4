/*
 * Checks how deployment settings are read: from a text, from a file on disk and from the packaged
 * file. Each path ends in a result that pairs a config with an error text, where an empty error
 * means success. Keys left out keep their defaults.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/DeployConfig.h"

namespace {
namespace fs = std::filesystem;

TEST(DeployConfigTest, TheFileSetsTheKeysItNamesAndTheOthersKeepTheirDefaults) {
  const DeployConfig defaults;
  const DeployConfig::Result r = DeployConfig::Parse(
      R"({"store_url": "https://store.example.org/app", "ads_sdk_key": "k-123", "rewarded_ad_unit_id": "r"})");
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.config.store_url, "https://store.example.org/app");
  EXPECT_EQ(r.config.ads_sdk_key, "k-123");
  EXPECT_EQ(r.config.rewarded_ad_unit_id, "r");
  EXPECT_EQ(r.config.terms_url, defaults.terms_url);
  EXPECT_EQ(r.config.contact_address, defaults.contact_address);
  EXPECT_EQ(r.config.interstitial_ad_unit_id, defaults.interstitial_ad_unit_id);
  EXPECT_EQ(DeployConfig::Parse("{}").config, defaults);
}

TEST(DeployConfigTest, ABadFileIsOneLineNamingTheProblemAndNeverQuotesAValue) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The first text has 27 characters and the error names byte 28, one past the end, because the
  // parser meets the end of input inside an open string.
  const Case cases[] = {
      {R"({"ads_sdk_key": "secret-key)", "not valid JSON (at byte 28)"},
      {R"(["https://x"])", "not a JSON object"},
      {R"({"store_link": "https://x"})", "unknown key \"store_link\""},
      {R"({"ads_sdk_key": 12345})", "key \"ads_sdk_key\" must be a text"},
      {R"({"terms_url": null})", "key \"terms_url\" must be a text"},
      {R"({"store_url": "ftp://example.com/app"})", "key \"store_url\" must be an http or https link"},
      {R"({"terms_url": "MAILTO:a@b.c"})", "key \"terms_url\" must be an http or https link"},
      {R"({"contact_address": "support at example.com"})", "key \"contact_address\" must be a mail address"},
      {R"({"contact_address": "a b@example.com"})", "key \"contact_address\" must be a mail address"},
  };
  for (const Case& c : cases) {
    const DeployConfig::Result r = DeployConfig::Parse(c.text);
    EXPECT_EQ(r.error, c.error) << c.text;
    EXPECT_EQ(r.config, DeployConfig{}) << c.text;  // nothing of a bad file is taken
  }
}

TEST(DeployConfigTest, AMissingFileGivesTheDefaultsAndAnUnreadableOneIsAnError) {
  // The process id in the folder name keeps test runs going on at the same time out of each
  // other's files.
  const fs::path dir = fs::temp_directory_path() / ("brickfall-deploy-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const DeployConfig::Result missing = DeployConfig::Load(dir / "none.json");
  EXPECT_EQ(missing.error, "");
  EXPECT_EQ(missing.config, DeployConfig{});

  const fs::path file = dir / "deploy.json";
  // The unnamed stream closes at the end of the statement, so the text is on disk before the next
  // line loads it.
  std::ofstream(file) << R"({"contact_address": "help@example.org"})";
  EXPECT_EQ(DeployConfig::Load(file).config.contact_address, "help@example.org");

  std::ofstream(file) << "{";
  EXPECT_EQ(DeployConfig::Load(file).error, file.string() + ": not valid JSON (at byte 2)");

  fs::permissions(file, fs::perms::none);
  if (::geteuid() != 0) {  // root reads it anyway
    EXPECT_EQ(DeployConfig::Load(file).error, file.string() + ": cannot be read");
  }
  // Removing a file needs rights on its folder, not on the file, so the unreadable file goes too.
  fs::remove_all(dir);
}

TEST(DeployConfigTest, ThePackagedFileIsGood) {
  // Reads the real packaged settings, so a bad edit to them fails here and not first in a running
  // game.
  const DeployConfig::Result r = DeployConfig::LoadPackaged();
  EXPECT_EQ(r.error, "");
  EXPECT_FALSE(r.config.ads_sdk_key.empty());
}
}  // namespace
