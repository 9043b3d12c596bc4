#pragma once
// Settings of the deployment, in one JSON file among the packaged assets: the store page, the
// terms-and-privacy page, the contact address, the ads SDK key and the two ad unit ids. A key the
// file leaves out keeps its default; without the file every key does. Values are never logged:
// the SDK key is a secret.
#include <filesystem>
#include <string>
#include <string_view>

struct DeployConfig {
  static constexpr const char* ASSET_PATH = "config/deploy.json";

  std::string store_url = "https://brickfall.example.com/store";
  std::string terms_url = "https://brickfall.example.com/terms-and-privacy";
  std::string contact_address = "support@brickfall.example.com";
  std::string ads_sdk_key;
  std::string interstitial_ad_unit_id;
  std::string rewarded_ad_unit_id;

  // What Load and Parse give: the settings, or the defaults and a one-line error.
  struct Result;

  // The settings in force. On first use they are read from the packaged file; a bad file logs
  // its error and leaves every default in force.
  static const DeployConfig& Current();
  static void SetCurrent(DeployConfig config);

  // Reads a file of settings; a missing file gives the defaults with no error, a file that exists
  // but cannot be read is an error.
  static Result Load(const std::filesystem::path& file);
  // The packaged file.
  static Result LoadPackaged();
  // The text of such a file: one JSON object of text values under the keys above, nothing else.
  static Result Parse(std::string_view text);

  bool operator==(const DeployConfig&) const = default;
};

struct DeployConfig::Result {
  DeployConfig config;
  std::string error;  // empty when the file was good (or absent)
};
