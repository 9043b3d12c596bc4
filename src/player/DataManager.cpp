/*
 * Reads and writes typed values in the settings store and converts booleans and integer
 * dictionaries to and from text. Getters go through Read, which separates an absent key (default)
 * from a value of the wrong kind (StoredValueError); the text forms are then parsed on top of
 * GetString. Setters write straight through Store and do nothing but log when there is no store.
 */
#include "player/DataManager.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "common/JsonCheck.h"
#include "engine/core/Log.h"
#include "engine/platform/SettingsStore.h"

namespace {

engine::SettingsStore* Store() {
  engine::SettingsStore* store = engine::SettingsStore::Current();
  if (!store) engine::Log::Error("DataManager: no settings store");
  return store;
}

// A fixed ASCII set keeps the result independent of the locale, and bytes above 127 cannot cause
// trouble as they could with std::isspace.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The result is a view into the caller's characters, so it must not outlive them.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Only A to Z are folded, which is enough for the boolean words.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Decimal 32-bit integer text: optional sign, surrounding white space allowed.
std::optional<int32_t> ParseInt32(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // std::from_chars takes a minus but no plus, so the plus is removed first. Without this check
    // "+-5" would then read as -5.
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end test refuses trailing characters such as "12a", and the error code refuses overflow
  // such as 2147483648.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A member value: a JSON number with no fractional part, or a string holding a decimal integer.
std::optional<int32_t> IntValue(const nlohmann::ordered_json& v) {
  using Limits = std::numeric_limits<int32_t>;
  // The parser stores non-negative integers as unsigned, so this branch handles them and must come
  // before the is_number_integer test, which is true for unsigned values too.
  if (v.is_number_unsigned()) {
    const uint64_t u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(Limits::max())) return std::nullopt;
    return static_cast<int32_t>(u);
  }
  if (v.is_number_integer()) {
    const int64_t i = v.get<int64_t>();
    if (i < Limits::min() || i > Limits::max()) return std::nullopt;
    return static_cast<int32_t>(i);
  }
  if (v.is_number_float()) {
    const double d = v.get<double>();
    // 2.0 passes and 2.5 does not. The range must be checked before the cast, since converting an
    // out-of-range double to int32_t is undefined behaviour.
    if (!std::isfinite(d) || d != std::trunc(d) || d < Limits::min() || d > Limits::max())
      return std::nullopt;
    return static_cast<int32_t>(d);
  }
  if (v.is_string()) return ParseInt32(v.get_ref<const std::string&>());
  return std::nullopt;
}

const char* KindName(const engine::SettingsStore::Stored& v) {
  static constexpr const char* kNames[] = {"an integer", "a float", "a text", "damaged"};
  // The names are picked by the variant's index, so their order must follow the order of Stored's
  // alternatives.
  return kNames[v.index()];
}

// The value under `key` when it is a T; nothing when the key is absent. A damaged row, or a value
// of another kind, is a StoredValueError.
template <class T>
std::optional<T> Read(const std::string& key) {
  const engine::SettingsStore* s = Store();
  // With no store the value counts as absent: the caller gets its default and Store logs the
  // error.
  const engine::SettingsStore::Stored* v = s ? s->Find(key) : nullptr;
  if (!v) return std::nullopt;
  if (const auto* t = std::get_if<T>(v)) return *t;
  // Damage is tested before the general case so that the error carries the row's own description
  // rather than just a kind name.
  if (const auto* d = std::get_if<engine::SettingsStore::Damaged>(v))
    throw StoredValueError(key, d->what, "is damaged");
  throw StoredValueError(key, KindName(*v), "is stored as another kind");
}

}  // namespace

// Key and text are copied into the exception, so a handler can still read them after the caller's
// strings are gone.
StoredValueError::StoredValueError(const std::string& key, const std::string& text, const std::string& reason)
    : std::runtime_error("stored value of \"" + key + "\" " + reason + ": " + text), mKey(key), mText(text) {}

void DataManager::SetInt(const std::string& key, int32_t value) {
  if (auto* s = Store()) s->SetInt(key, value);
}

int32_t DataManager::GetInt(const std::string& key, int32_t defaultValue) {
  // The default covers only an absent key; a float or text stored under this key throws instead.
  return Read<int32_t>(key).value_or(defaultValue);
}

void DataManager::SetFloat(const std::string& key, float value) {
  if (auto* s = Store()) s->SetFloat(key, value);
}

float DataManager::GetFloat(const std::string& key, float defaultValue) {
  return Read<float>(key).value_or(defaultValue);
}

void DataManager::SetString(const std::string& key, const std::string& value) {
  if (auto* s = Store()) s->SetString(key, value);
}

std::string DataManager::GetString(const std::string& key, const std::string& defaultValue) {
  return Read<std::string>(key).value_or(defaultValue);
}

void DataManager::SetBool(const std::string& key, bool value) {
  SetString(key, value ? TRUE_TEXT : FALSE_TEXT);
}

bool DataManager::GetBool(const std::string& key, const std::string& defaultValue) {
  // The default passes through the same parser, so a default that is not a boolean word throws
  // when the key is absent.
  return ParseBool(key, GetString(key, defaultValue));
}

bool DataManager::ParseBool(const std::string& key, const std::string& text) {
  const std::string_view t = Trim(text);
  if (EqualsIgnoreCase(t, TRUE_TEXT)) return true;
  if (EqualsIgnoreCase(t, FALSE_TEXT)) return false;
  throw StoredValueError(key, text, "is not a boolean");
}

void DataManager::SetIntDictionary(const std::string& key, const IntDictionary& dict) {
  SetString(key, IntDictionaryText(dict));
}

// The StoreKey overloads take the key by non-const reference because it remembers its place in the
// store; keep one key object and reuse it to benefit.
void DataManager::SetInt(StoreKey& key, int32_t value) {
  if (auto* s = Store()) s->SetInt(key, value);
}

void DataManager::SetFloat(StoreKey& key, float value) {
  if (auto* s = Store()) s->SetFloat(key, value);
}

void DataManager::SetString(StoreKey& key, const std::string& value) {
  if (auto* s = Store()) s->SetString(key, value);
}

void DataManager::SetBool(StoreKey& key, bool value) { SetString(key, value ? TRUE_TEXT : FALSE_TEXT); }

void DataManager::SetIntDictionary(StoreKey& key, const IntDictionary& dict) {
  SetString(key, IntDictionaryText(dict));
}

std::string DataManager::IntDictionaryText(const IntDictionary& dict) {
  std::string out = "{";
  for (const auto& [k, v] : dict) {
    // The size exceeds 1 once a member follows the opening brace, so commas fall only between
    // members: 101 to 2 and 205 to 1 give {"101":2,"205":1}. Decimal keys need no escaping.
    if (out.size() > 1) out += ',';
    out += '"';
    out += std::to_string(k);
    out += "\":";
    out += std::to_string(v);
  }
  out += '}';
  return out;
}

DataManager::IntDictionary DataManager::GetIntDictionary(const std::string& key) {
  // An absent key reads as empty text, which ParseIntDictionary turns into an empty dictionary.
  return ParseIntDictionary(key, GetString(key));
}

DataManager::IntDictionary DataManager::ParseIntDictionary(const std::string& key, const std::string& text) {
  // Text that fails this check gives an empty dictionary without an error, so a caller cannot tell
  // it from an empty one; the throws below concern text that passed.
  if (text.empty() || !JsonCheck::IsJson(text)) return {};
  // Ordered, so that of two member names with the same number the later one wins.
  nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text, nullptr, false);
  if (doc.is_discarded()) throw StoredValueError(key, text, "is not valid JSON");
  if (!doc.is_object()) throw StoredValueError(key, text, "is not a JSON object");
  IntDictionary dict;
  for (const auto& [name, value] : doc.items()) {
    // Names are compared as numbers, not as text: "7" and "+7" are the same key.
    const std::optional<int32_t> k = ParseInt32(name);
    if (!k) throw StoredValueError(key, text, "has a key that is not a 32-bit integer");
    const std::optional<int32_t> v = IntValue(value);
    if (!v) throw StoredValueError(key, text, "has a value that is not a 32-bit integer");
    // Assignment rather than insertion lets the later member win: {"7":1,"+7":2} gives 7 the value
    // 2.
    dict[*k] = *v;
  }
  return dict;
}

// This reaches beyond the player record: A/B assignments and transactions kept in the same store
// go too.
void DataManager::ClearData() {
  if (auto* s = Store()) s->DeleteAll();
}
