// DataManager::GetIntDictionary on arbitrary stored text: an empty dictionary, a dictionary or a
// StoredValueError, nothing else; a dictionary read back must survive a write and a read.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/platform/SettingsStore.h"
#include "player/DataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::SettingsStore store{std::filesystem::path()};
  engine::SettingsStore::SetCurrent(&store);
  const std::string key = "mFruits";
  DataManager::SetString(key, std::string(reinterpret_cast<const char*>(data), size));
  DataManager::IntDictionary dict;
  try {
    dict = DataManager::GetIntDictionary(key);
  } catch (const StoredValueError& e) {
    if (e.key() != key) std::abort();
    return 0;
  }
  DataManager::SetIntDictionary(key, dict);
  if (DataManager::GetIntDictionary(key) != dict) std::abort();
  return 0;
}
