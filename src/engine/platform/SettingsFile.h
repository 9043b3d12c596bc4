#pragma once
// Opens the settings store's SQLite file and reads its rows. Only a file SQLite reports as not a
// database or corrupt counts as damaged (moved aside, kept); every other failure is retried for a
// short while and then thrown as SettingsStore::OpenError, with nothing changed.
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/platform/SettingsStore.h"

namespace engine::SettingsFile {

// The kind column of a row.
enum Kind { kInt = 0, kFloat = 1, kText = 2 };

// Largest size the write-ahead log keeps between transactions.
constexpr long long kJournalSizeLimit = 64 * 1024;

struct Opened {
  sqlite3* db = nullptr;  // read-write connection; null for a read-only file (read, then closed)
  std::unordered_map<std::string, SettingsStore::Stored> values;
  std::optional<std::filesystem::path> movedAside;
  bool readOnly = false;
};

Opened Open(const std::filesystem::path& file);

// The primary SQLite result codes that mean damage: not a database, corrupt.
bool IsDamage(int resultCode);
// SQLite's message for the connection's last error, with the system's when there is one.
std::string Cause(sqlite3* db);

}  // namespace engine::SettingsFile
