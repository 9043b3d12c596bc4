/*
 * Keeps a list of owed rewards as one JSON text under a single settings key. Nothing is cached:
 * each operation reads the whole list, and a change writes the whole list back. Add flushes the
 * store itself, while Remove and Clear leave their change to a later save. Pay and PayStored build
 * on these, crediting through a callback before the entry is dropped.
 */
#include "player/PendingRewards.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/SettingsStore.h"

namespace {
using Entry = PendingRewards::Entry;

// The stored text: {"entries":[{"id":1,"kind":1,"value":30}, ...]}. Text that does not read so is
// logged and counts as no entries.
std::vector<Entry> Read() {
  engine::SettingsStore* store = engine::SettingsStore::Current();
  if (!store || !store->HasKey(PendingRewards::KEY)) return {};
  std::vector<Entry> out;
  try {
    const nlohmann::json list = nlohmann::json::parse(store->GetString(PendingRewards::KEY));
    for (const nlohmann::json& e : list.at("entries"))
      out.push_back({e.at("id").get<int64_t>(), e.at("kind").get<int32_t>(), e.at("value").get<int32_t>()});
  } catch (const nlohmann::json::exception&) {
    engine::Log::Error(engine::Cat("pending rewards under '", PendingRewards::KEY, "' cannot be read"));
    // Entries read before the bad one are dropped too, and the next Add writes a new list over the
    // damaged text.
    return {};
  }
  return out;
}

void Write(const std::vector<Entry>& entries) {
  engine::SettingsStore* store = engine::SettingsStore::Current();
  if (!store) return;
  if (entries.empty()) {
    // With no key left, the next Read returns early without parsing.
    store->DeleteKey(PendingRewards::KEY);
    return;
  }
  nlohmann::json list = nlohmann::json::array();
  for (const Entry& e : entries) list.push_back({{"id", e.id}, {"kind", e.kind}, {"value", e.value}});
  store->SetString(PendingRewards::KEY, nlohmann::json{{"entries", list}}.dump());
}
}  // namespace

int64_t PendingRewards::Add(int32_t kind, int32_t value) {
  std::vector<Entry> entries = Read();
  int64_t id = 1;
  // One above the highest stored id: 2 and 5 give 6, an empty list gives 1. An id can come back
  // once the highest entry is removed.
  for (const Entry& e : entries) id = std::max(id, e.id + 1);
  entries.push_back({id, kind, value});
  Write(entries);
  engine::SettingsStore* store = engine::SettingsStore::Current();
  if (store && store->Flush())
    engine::Log::Info(engine::Cat("pending reward ", id, " stored: kind ", kind, ", value ", value));
  else
    engine::Log::Warn(engine::Cat("pending reward ", id, " is not on disk: saving does not work now"));
  if (onStored) onStored(entries.back());
  return id;
}

bool PendingRewards::Remove(int64_t id) {
  std::vector<Entry> entries = Read();
  const auto it = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
  if (it == entries.end()) return false;
  entries.erase(it);
  Write(entries);
  return true;
}

std::vector<Entry> PendingRewards::Entries(int32_t kind) {
  std::vector<Entry> entries = Read();
  if (kind != 0) std::erase_if(entries, [kind](const Entry& e) { return e.kind != kind; });
  return entries;
}

void PendingRewards::Pay(int32_t kind, int32_t value, const std::function<void(int32_t)>& pay) {
  const int64_t id = Add(kind, value);
  pay(value);
  // Must follow pay: removed earlier, the entry could be lost in a save made before the credit.
  Remove(id);
}

int PendingRewards::PayStored(int32_t kind, const std::function<void(int32_t)>& pay) {
  // A copy, so Remove does not disturb the loop, and an entry that pay itself adds waits for a
  // later call.
  const std::vector<Entry> entries = Entries(kind);
  for (const Entry& e : entries) {
    engine::Log::Info(engine::Cat("pending reward ", e.id, " paid at start"));
    pay(e.value);
    // Removed one by one, so if a later pay throws, the rewards already credited are not paid
    // again.
    Remove(e.id);
  }
  return static_cast<int>(entries.size());
}

void PendingRewards::Clear() { Write({}); }
