/*
 * Turns the packaged JSON text into checked settings and keeps one copy for the whole program.
 * Current fills that copy on first use through LoadPackaged, Load and Parse, while SetCurrent
 * replaces it. Parse takes each entry through one key table that gives its name, its target member
 * and its check.
 */
#include "common/DeployConfig.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/OpenURL.h"

namespace {
std::optional<DeployConfig> gCurrent;

// The member pointer lets one loop in Parse find, check and store a setting, so a new setting
// needs a member in DeployConfig and a row in kKeys.
struct Key {
  const char* name;
  std::string DeployConfig::*field;
  bool isLink;  // an http or https page
};
constexpr Key kKeys[] = {
    {"store_url", &DeployConfig::store_url, true},
    {"terms_url", &DeployConfig::terms_url, true},
    {"contact_address", &DeployConfig::contact_address, false},
    {"ads_sdk_key", &DeployConfig::ads_sdk_key, false},
    {"interstitial_ad_unit_id", &DeployConfig::interstitial_ad_unit_id, false},
    {"rewarded_ad_unit_id", &DeployConfig::rewarded_ad_unit_id, false},
};

bool IsWebLink(const std::string& value) {
  // Lower-cased so that MAILTO: is refused like mailto:, which the exact comparison below would
  // miss.
  std::string scheme = value.substr(0, value.find(':'));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return engine::IsOpenableUrl(value) && scheme != "mailto";
}

// local@domain, without spaces or control characters.
bool IsMailAddress(const std::string& value) {
  const size_t at = value.find('@');
  // a@b passes, while @b, a@ and a@b@c fail.
  if (at == 0 || at == std::string::npos || at + 1 == value.size() ||
      value.find('@', at + 1) != std::string::npos)
    return false;
  // As unsigned char, bytes from 0x80 up compare above the space, so UTF-8 letters pass; a signed
  // char would make them negative and refuse them.
  for (unsigned char c : value)
    if (c <= ' ' || c == 0x7f) return false;
  return true;
}

// Why `value` does not fit the key; empty when it does. Never quotes the value.
std::string Check(const Key& key, const std::string& value) {
  if (key.isLink && !IsWebLink(value)) return "must be an http or https link";
  if (key.field == &DeployConfig::contact_address && !IsMailAddress(value)) return "must be a mail address";
  return {};
}

// Pairs the error with fresh defaults, so one bad key also discards the good ones read before it.
DeployConfig::Result Failure(std::string error) { return {DeployConfig{}, std::move(error)}; }
}  // namespace

DeployConfig::Result DeployConfig::Parse(std::string_view text) {
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // The parser's own message quotes the text it read, which may hold the SDK key.
    return Failure(engine::Cat("not valid JSON (at byte ", e.byte, ")"));
  }
  if (!doc.is_object()) return Failure("not a JSON object");
  DeployConfig config;
  for (const auto& [name, value] : doc.items()) {
    const Key* key = nullptr;
    for (const Key& k : kKeys)
      if (name == k.name) key = &k;
    if (!key) return Failure("unknown key \"" + name + "\"");
    if (!value.is_string()) return Failure("key \"" + name + "\" must be a text");
    // get_ref throws on a value of another type, so the is_string test has to come first.
    const std::string& s = value.get_ref<const std::string&>();
    if (std::string why = Check(*key, s); !why.empty()) return Failure("key \"" + name + "\" " + why);
    config.*(key->field) = s;
  }
  return {config, {}};
}

DeployConfig::Result DeployConfig::Load(const std::filesystem::path& file) {
  std::error_code ec;
  const bool exists = std::filesystem::exists(file, ec);
  // ec stays clear for a file that is merely absent; it is set when the check itself failed, such
  // as in a folder that may not be searched.
  if (ec) return Failure(file.string() + ": cannot be read: " + ec.message());
  if (!exists) return {};
  std::optional<std::string> text = engine::Assets::ReadFile(file);
  if (!text) return Failure(file.string() + ": cannot be read");
  Result result = Parse(*text);
  if (!result.error.empty()) result.error = file.string() + ": " + result.error;
  return result;
}

DeployConfig::Result DeployConfig::LoadPackaged() { return Load(engine::Assets::Root() / ASSET_PATH); }

const DeployConfig& DeployConfig::Current() {
  if (!gCurrent) {
    Result loaded = LoadPackaged();
    if (!loaded.error.empty()) engine::Log::Error("deployment settings: " + loaded.error);
    // Stored after a failure too, so the file is read and its error logged once, not on each call.
    gCurrent = std::move(loaded.config);
  }
  return *gCurrent;
}

void DeployConfig::SetCurrent(DeployConfig config) { gCurrent = std::move(config); }
