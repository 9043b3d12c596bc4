#include "player/PlayerData.h"

#include <charconv>
#include <type_traits>
#include <vector>

#include "common/JsonCheck.h"
#include "engine/core/Log.h"
#include "player/DataManager.h"
#include "player/PlayerDataFields.h"

namespace {
// 64-bit values go through the text slot as decimal text.
int64_t ParseInt64(const char* key, const std::string& text) {
  int64_t value = 0;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  if (begin != end && *begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc{} || ptr != end || begin == end)
    throw StoredValueError(key, text, "not a 64-bit decimal integer");
  return value;
}

using StoreKey = DataManager::StoreKey;

struct Save {
  StoreKey& key;
  void operator()(bool v) const { DataManager::SetBool(key, v); }
  void operator()(float v) const { DataManager::SetFloat(key, v); }
  void operator()(int64_t v) const { DataManager::SetString(key, std::to_string(v)); }
  void operator()(int32_t v) const { DataManager::SetInt(key, v); }
  void operator()(const IntDictionary& v) const { DataManager::SetIntDictionary(key, v); }
  void operator()(const std::string& v) const { DataManager::SetString(key, v); }
};

// The record's keys in field order; each remembers its place in the store it last wrote to.
std::vector<StoreKey> MakeStoreKeys() {
  std::vector<StoreKey> made;
  const PlayerData fields;
  ForEachField([&](PlayerDataField f, const auto&) { made.emplace_back(f.key); }, fields);
  return made;
}
std::vector<StoreKey> gStoreKeys = MakeStoreKeys();

// Reads each field with the field's current (new-record) value as its default.
struct Load {
  void operator()(PlayerDataField f, bool& v) const {
    v = DataManager::GetBool(f.key, v ? DataManager::TRUE_TEXT : DataManager::FALSE_TEXT);
  }
  void operator()(PlayerDataField f, float& v) const { v = DataManager::GetFloat(f.key, v); }
  void operator()(PlayerDataField f, int64_t& v) const {
    v = ParseInt64(f.key, DataManager::GetString(f.key, std::to_string(v)));
  }
  void operator()(PlayerDataField f, int32_t& v) const { v = DataManager::GetInt(f.key, v); }
  void operator()(PlayerDataField f, IntDictionary& v) const {
    // Unlike GetIntDictionary, a text that is not JSON at all is damage too.
    const std::string text = DataManager::GetString(f.key);
    if (!text.empty() && !JsonCheck::IsJson(text)) throw StoredValueError(f.key, text, "is not JSON");
    v = DataManager::ParseIntDictionary(f.key, text);
  }
  void operator()(PlayerDataField f, std::string& v) const { v = DataManager::GetString(f.key, v); }
};
}  // namespace

void PlayerData::SynchronousData() const {
  auto key = gStoreKeys.begin();
  ForEachField([&](PlayerDataField, const auto& now) { Save{*key++}(now); }, *this);
}

void PlayerData::CopyTo(SavedPlayerData& saved) const {
  ForEachField([](PlayerDataField, const auto& now, auto& kept) { kept = now; }, *this, saved);
}

void PlayerData::SaveChanges(SavedPlayerData& lastSaved) const {
  auto key = gStoreKeys.begin();
  ForEachField(
      [&](PlayerDataField, const auto& now, auto& saved) {
        StoreKey& fieldKey = *key++;
        if (now == saved) return;
        Save{fieldKey}(now);
        saved = now;
      },
      *this, lastSaved);
}

PlayerData PlayerData::LoadFromPrefab() {
  PlayerData d;
  ForEachField(
      [](PlayerDataField f, auto& field) {
        // A damaged value leaves the field at its default; the other fields load as stored.
        try {
          Load{}(f, field);
        } catch (const StoredValueError& e) {
          engine::Log::Error(engine::Cat("player record: ", e.what(), "; using the default"));
          // The one flag: a damaged migration flag counts as migrated, so the legacy file is never
          // replayed over newer progress.
          if constexpr (std::is_same_v<std::decay_t<decltype(field)>, bool>) field = true;
        }
      },
      d);
  return d;
}
