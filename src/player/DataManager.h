#pragma once
// The only gateway between the player record and the settings store. Class-wide operations, one
// key each; it adds the text forms of booleans ("True"/"False") and of integer dictionaries
// (compact JSON objects such as {"101":2,"205":1}).
#include <cstdint>
#include <stdexcept>
#include <string>

#include "common/IntDictionary.h"
#include "engine/platform/SettingsStore.h"

// A stored value that the game never writes itself: a damaged row (see SettingsStore::Damaged), a
// value of another kind than asked for, a text that is not a boolean, or JSON that is not an
// integer dictionary.
class StoredValueError : public std::runtime_error {
 public:
  StoredValueError(const std::string& key, const std::string& text, const std::string& reason);
  const std::string& key() const { return mKey; }
  const std::string& text() const { return mText; }

 private:
  std::string mKey;
  std::string mText;
};

class DataManager {
 public:
  using IntDictionary = ::IntDictionary;

  static constexpr const char* TRUE_TEXT = "True";
  static constexpr const char* FALSE_TEXT = "False";

  // The getters give the default for a missing key and throw StoredValueError for a damaged one.
  static void SetInt(const std::string& key, int32_t value);
  static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetBool(const std::string& key, bool value);
  // The default is a text, parsed like a stored one. Throws StoredValueError for a text that is
  // not "True" or "False" (any case, surrounding white space ignored).
  static bool GetBool(const std::string& key, const std::string& defaultValue = FALSE_TEXT);
  static void SetIntDictionary(const std::string& key, const IntDictionary& dict);
  // The same writes under a key that remembers its place in the store, for keys written often.
  using StoreKey = engine::SettingsStore::Key;
  static void SetInt(StoreKey& key, int32_t value);
  static void SetFloat(StoreKey& key, float value);
  static void SetString(StoreKey& key, const std::string& value);
  static void SetBool(StoreKey& key, bool value);
  static void SetIntDictionary(StoreKey& key, const IntDictionary& dict);
  // Empty for a missing key or a text that fails the JSON check; throws StoredValueError for JSON
  // that is not an object of decimal 32-bit integers.
  static IntDictionary GetIntDictionary(const std::string& key);
  // Deletes every key of the store.
  static void ClearData();

  static std::string IntDictionaryText(const IntDictionary& dict);
  // Reads a stored dictionary text; `key` only names it in errors.
  static IntDictionary ParseIntDictionary(const std::string& key, const std::string& text);
  static bool ParseBool(const std::string& key, const std::string& text);
};
