/*
 * Keeps the transaction list as one JSON array in the settings store. Load and Add both go through
 * Read, which tells an absent list (an empty array) from an unreadable one (nullopt). Load shows
 * both as empty, while Add must keep them apart.
 */
#include "player/CashTransactions.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/SettingsStore.h"

namespace {
// The stored array (empty when none is stored); nullopt, logged, when the stored text is not one.
std::optional<nlohmann::json> Read() {
  engine::SettingsStore* store = engine::SettingsStore::Current();
  if (!store || !store->HasKey(CashTransactions::KEY)) return nlohmann::json::array();
  nlohmann::json stored = nlohmann::json::parse(store->GetString(CashTransactions::KEY), nullptr, false);
  if (stored.is_array()) return stored;
  engine::Log::Error(engine::Cat("transactions under '", CashTransactions::KEY, "' cannot be read"));
  return std::nullopt;
}
}  // namespace

std::shared_ptr<const nlohmann::json> CashTransactions::Load() {
  return std::make_shared<const nlohmann::json>(Read().value_or(nlohmann::json::array()));
}

bool CashTransactions::Add(const nlohmann::json& transaction) {
  engine::SettingsStore* store = engine::SettingsStore::Current();
  std::optional<nlohmann::json> list = Read();
  // Stopping on an unreadable list keeps its text from being overwritten by a new one-element
  // array.
  if (!store || !list) return false;
  list->push_back(transaction);
  // The whole array is written back, so the work of an Add grows with the list.
  store->SetString(KEY, list->dump());
  return true;
}

void CashTransactions::Clear() {
  if (engine::SettingsStore* store = engine::SettingsStore::Current()) store->DeleteKey(KEY);
}
