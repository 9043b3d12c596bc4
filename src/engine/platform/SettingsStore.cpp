#include "engine/platform/SettingsStore.h"

#include <sqlite3.h>

#include <ctime>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
SettingsStore* gCurrent = nullptr;
enum Kind { kInt = 0, kFloat = 1, kText = 2 };

bool Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Prepared statement that finalizes itself.
struct Statement {
  sqlite3_stmt* s = nullptr;
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
  ~Statement() { sqlite3_finalize(s); }
  explicit operator bool() const { return s != nullptr; }
};
}  // namespace

SettingsStore* SettingsStore::Current() { return gCurrent; }
void SettingsStore::SetCurrent(SettingsStore* store) { gCurrent = store; }

SettingsStore::SettingsStore(fs::path file) : mFile(std::move(file)) {
  if (!mFile.empty()) {
    if (!Open() || !LoadAll()) {
      CloseDb();
      MoveAside();
      mValues.clear();
      if (!Open() || !LoadAll()) {
        Log::Error(Cat("settings: cannot open ", mFile.string(), "; progress will not be saved this run"));
        CloseDb();
        mValues.clear();
      }
    }
  }
  if (mDb) mWriter = std::thread([this] { WriterLoop(); });
}

SettingsStore::~SettingsStore() {
  Flush();
  {
    std::lock_guard lock(mMutex);
    mStop = true;
  }
  mWake.notify_all();
  if (mWriter.joinable()) mWriter.join();
  CloseDb();
  if (gCurrent == this) gCurrent = nullptr;
}

bool SettingsStore::Open() {
  std::error_code ec;
  if (mFile.has_parent_path()) fs::create_directories(mFile.parent_path(), ec);
  if (sqlite3_open_v2(mFile.c_str(), &mDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK)
    return false;
  sqlite3_busy_timeout(mDb, 2000);
  return Exec(mDb, "PRAGMA journal_mode=WAL") && Exec(mDb, "PRAGMA synchronous=FULL") &&
         Exec(mDb,
              "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
              "value)");
}

bool SettingsStore::LoadAll() {
  {
    Statement check(mDb, "PRAGMA quick_check");
    if (!check || sqlite3_step(check.s) != SQLITE_ROW) return false;
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.s, 0));
    if (!verdict || std::string(verdict) != "ok") return false;
  }
  Statement q(mDb, "SELECT key, kind, value FROM settings");
  if (!q) return false;
  int rc;
  while ((rc = sqlite3_step(q.s)) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(q.s, 0));
    if (!key) continue;
    switch (sqlite3_column_int(q.s, 1)) {
      case kInt:
        mValues[key] = static_cast<int32_t>(sqlite3_column_int64(q.s, 2));
        break;
      case kFloat:
        mValues[key] = static_cast<float>(sqlite3_column_double(q.s, 2));
        break;
      case kText: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(q.s, 2));
        mValues[key] = std::string(text ? text : "", sqlite3_column_bytes(q.s, 2));
        break;
      }
      default:
        Log::Warn(Cat("settings: key '", key, "' has an unknown kind; ignored"));
    }
  }
  return rc == SQLITE_DONE;
}

void SettingsStore::CloseDb() {
  if (mDb) sqlite3_close(mDb);
  mDb = nullptr;
}

void SettingsStore::MoveAside() {
  std::error_code ec;
  if (!fs::exists(mFile, ec)) return;
  const std::string stamp = std::to_string(static_cast<long long>(std::time(nullptr)));
  fs::path target = mFile;
  target += ".damaged-" + stamp;
  for (int n = 1; fs::exists(target, ec); ++n) {
    target = mFile;
    target += ".damaged-" + stamp + "-" + std::to_string(n);
  }
  fs::rename(mFile, target, ec);
  if (ec) {
    Log::Error(Cat("settings: ", mFile.string(), " is damaged and could not be moved aside: ", ec.message()));
    return;
  }
  for (const char* suffix : {"-wal", "-shm"}) {
    fs::path side = mFile;
    side += suffix;
    fs::path sideTarget = target;
    sideTarget += suffix;
    if (fs::exists(side, ec)) fs::rename(side, sideTarget, ec);
  }
  mMovedAside = target;
  Log::Error(
      Cat("settings: ", mFile.string(), " was damaged; kept as ", target.string(), ", starting fresh"));
}

void SettingsStore::Put(const std::string& key, Value value) {
  mValues[key] = value;
  std::lock_guard lock(mMutex);
  mPending.changes[key] = std::move(value);
}

void SettingsStore::SetInt(const std::string& key, int32_t value) { Put(key, value); }
void SettingsStore::SetFloat(const std::string& key, float value) { Put(key, value); }
void SettingsStore::SetString(const std::string& key, std::string value) { Put(key, std::move(value)); }

int32_t SettingsStore::GetInt(const std::string& key, int32_t defaultValue) const {
  auto it = mValues.find(key);
  const auto* v = it == mValues.end() ? nullptr : std::get_if<int32_t>(&it->second);
  return v ? *v : defaultValue;
}

float SettingsStore::GetFloat(const std::string& key, float defaultValue) const {
  auto it = mValues.find(key);
  const auto* v = it == mValues.end() ? nullptr : std::get_if<float>(&it->second);
  return v ? *v : defaultValue;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = mValues.find(key);
  const auto* v = it == mValues.end() ? nullptr : std::get_if<std::string>(&it->second);
  return v ? *v : defaultValue;
}

bool SettingsStore::HasKey(const std::string& key) const { return mValues.count(key) > 0; }

void SettingsStore::DeleteKey(const std::string& key) {
  if (!mValues.erase(key)) return;
  std::lock_guard lock(mMutex);
  mPending.changes[key] = std::nullopt;
}

void SettingsStore::DeleteAll() {
  mValues.clear();
  std::lock_guard lock(mMutex);
  mPending.changes.clear();
  mPending.deleteAll = true;
}

void SettingsStore::HandOff() {
  mHandedOff.push_back(std::move(mPending));
  mPending = Batch{};
  mWake.notify_one();
}

void SettingsStore::Tick(double realSeconds) {
  std::lock_guard lock(mMutex);
  if (!mDb || mPending.empty() || realSeconds - mLastHandoff < 1.0) return;
  mLastHandoff = realSeconds;
  HandOff();
}

void SettingsStore::Flush() {
  std::unique_lock lock(mMutex);
  if (!mDb || !mWriter.joinable()) return;
  if (!mPending.empty()) HandOff();
  mWritten.wait(lock, [&] { return mHandedOff.empty() && !mWriting; });
}

int SettingsStore::flushCount() const {
  std::lock_guard lock(mMutex);
  return mFlushes;
}

void SettingsStore::WriterLoop() {
  std::unique_lock lock(mMutex);
  for (;;) {
    mWake.wait(lock, [&] { return !mHandedOff.empty() || mStop; });
    if (mHandedOff.empty()) return;  // stopping, nothing left
    Batch batch = std::move(mHandedOff.front());
    mHandedOff.pop_front();
    mWriting = true;
    lock.unlock();
    const bool ok = batch.empty() || Write(batch);
    lock.lock();
    mWriting = false;
    if (!ok) {
      // Kept for the next write, which carries newer changes: those win over it, and a newer
      // delete-all drops it.
      Batch& next = mHandedOff.empty() ? mPending : mHandedOff.front();
      if (!next.deleteAll) {
        for (auto& [k, v] : batch.changes) next.changes.try_emplace(k, std::move(v));
        next.deleteAll = batch.deleteAll;
      }
    } else if (!batch.empty()) {
      ++mFlushes;
    }
    mWritten.notify_all();
  }
}

bool SettingsStore::Write(const Batch& batch) {
  if (!Exec(mDb, "BEGIN IMMEDIATE")) {
    Log::Error(Cat("settings: write failed (will retry): ", sqlite3_errmsg(mDb)));
    return false;
  }
  bool ok = !batch.deleteAll || Exec(mDb, "DELETE FROM settings");
  Statement put(mDb, "INSERT OR REPLACE INTO settings(key, kind, value) VALUES(?1, ?2, ?3)");
  Statement del(mDb, "DELETE FROM settings WHERE key = ?1");
  ok = ok && put && del;
  for (auto it = batch.changes.begin(); ok && it != batch.changes.end(); ++it) {
    const auto& [key, value] = *it;
    sqlite3_stmt* s = value ? put.s : del.s;
    sqlite3_reset(s);
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (value) {
      if (auto* i = std::get_if<int32_t>(&*value)) {
        sqlite3_bind_int(s, 2, kInt);
        sqlite3_bind_int64(s, 3, *i);
      } else if (auto* f = std::get_if<float>(&*value)) {
        sqlite3_bind_int(s, 2, kFloat);
        sqlite3_bind_double(s, 3, *f);
      } else {
        const auto& t = std::get<std::string>(*value);
        sqlite3_bind_int(s, 2, kText);
        sqlite3_bind_text(s, 3, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
      }
    }
    ok = sqlite3_step(s) == SQLITE_DONE;
  }
  if (ok && Exec(mDb, "COMMIT")) return true;
  Log::Error(Cat("settings: write failed: ", sqlite3_errmsg(mDb)));
  Exec(mDb, "ROLLBACK");
  return false;
}

}  // namespace engine
