#include "engine/platform/SettingsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/platform/SettingsFile.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
SettingsStore* gCurrent = nullptr;
using SettingsFile::kFloat;
using SettingsFile::kInt;
using SettingsFile::kText;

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
  if (mFile.empty()) return;
  SettingsFile::Opened opened = SettingsFile::Open(mFile);
  mDb = opened.db;
  mValues.reserve(opened.values.size());
  for (auto& [key, value] : opened.values) mValues.emplace(key, Entry{std::move(value)});
  mMovedAside = std::move(opened.movedAside);
  if (opened.readOnly) {
    mStatus = {false, "the record file is read-only"};
    mSaving = false;
    Log::Error(Cat("settings: ", mFile.string(), " is read-only; progress will not be saved this run"));
  }
  if (mDb) mWriter = std::thread([this] { WriterLoop(); });
}

SettingsStore::~SettingsStore() {
  if (!Flush() && mDb) Log::Error(Cat("settings: the last changes could not be saved to ", mFile.string()));
  {
    std::lock_guard lock(mMutex);
    mStop = true;
  }
  mWake.notify_all();
  if (mWriter.joinable()) mWriter.join();
  if (mDb) sqlite3_close(mDb);
  if (gCurrent == this) gCurrent = nullptr;
}

// The value is taken into the next hand-off when that comes; until then only the entry knows it.
void SettingsStore::Put(Values::value_type& entry, Value value) {
  std::visit([&](auto& v) { entry.second.value = std::move(v); }, value);
  if (entry.second.queued) return;
  entry.second.queued = true;
  mQueued.push_back(&entry);
}

// Entries stay where they are until erased, and every erase moves the epoch on.
SettingsStore::Values::value_type& SettingsStore::EntryOf(Key& key) {
  if (key.mEpoch != mEpoch) {
    key.mEntry = &*mValues.try_emplace(key.mName).first;
    key.mEpoch = mEpoch;
  }
  return *key.mEntry;
}

void SettingsStore::SetInt(const std::string& key, int32_t value) {
  Put(*mValues.try_emplace(key).first, value);
}
void SettingsStore::SetFloat(const std::string& key, float value) {
  Put(*mValues.try_emplace(key).first, value);
}
void SettingsStore::SetString(const std::string& key, std::string value) {
  Put(*mValues.try_emplace(key).first, std::move(value));
}
void SettingsStore::SetInt(Key& key, int32_t value) { Put(EntryOf(key), value); }
void SettingsStore::SetFloat(Key& key, float value) { Put(EntryOf(key), value); }
void SettingsStore::SetString(Key& key, std::string value) { Put(EntryOf(key), std::move(value)); }

const SettingsStore::Stored* SettingsStore::Find(const std::string& key) const {
  auto it = mValues.find(key);
  return it == mValues.end() ? nullptr : &it->second.value;
}

int32_t SettingsStore::GetInt(const std::string& key, int32_t defaultValue) const {
  const Stored* s = Find(key);
  const auto* v = s ? std::get_if<int32_t>(s) : nullptr;
  return v ? *v : defaultValue;
}

float SettingsStore::GetFloat(const std::string& key, float defaultValue) const {
  const Stored* s = Find(key);
  const auto* v = s ? std::get_if<float>(s) : nullptr;
  return v ? *v : defaultValue;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
  const Stored* s = Find(key);
  const auto* v = s ? std::get_if<std::string>(s) : nullptr;
  return v ? *v : defaultValue;
}

bool SettingsStore::HasKey(const std::string& key) const { return mValues.count(key) > 0; }

uint64_t SettingsStore::NextEpoch() {
  static uint64_t epochs = 0;  // stores live on the main thread
  return ++epochs;
}

void SettingsStore::DeleteKey(const std::string& key) {
  auto it = mValues.find(key);
  if (it == mValues.end()) return;
  if (it->second.queued) std::erase(mQueued, &*it);
  mValues.erase(it);
  mEpoch = NextEpoch();
  std::lock_guard lock(mMutex);
  mPending.changes[key] = std::nullopt;
  mPendingSet = true;
}

void SettingsStore::DeleteAll() {
  mValues.clear();
  mQueued.clear();
  mEpoch = NextEpoch();
  std::lock_guard lock(mMutex);
  mPending.changes.clear();
  mPending.deleteAll = true;
  mPendingSet = true;
}

void SettingsStore::HandOff() {
  // The values written since the last hand-off are the newest: they win over a failed write's.
  for (Values::value_type* entry : mQueued) {
    entry->second.queued = false;
    std::visit(
        [&](const auto& v) {
          // Only Put queues an entry, and it never stores a damaged row.
          if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, Damaged>)
            mPending.changes.insert_or_assign(entry->first, Value(v));
        },
        entry->second.value);
  }
  mQueued.clear();
  mHandedOff.push_back(std::move(mPending));
  mPending = Batch{};
  mPendingSet = false;
  mWake.notify_one();
}

void SettingsStore::Tick(double realSeconds) {
  if (realSeconds - mLastHandoff < 1.0) return;                                 // most frames: no lock taken
  if (mQueued.empty() && !mPendingSet.load(std::memory_order_acquire)) return;  // nor when idle
  std::lock_guard lock(mMutex);
  if (!mDb || (mPending.empty() && mQueued.empty())) return;
  mLastHandoff = realSeconds;
  HandOff();
}

bool SettingsStore::Flush() {
  std::unique_lock lock(mMutex);
  if (!mDb || !mWriter.joinable()) return mFile.empty();
  // A write already under way may fail on what held before this call; whatever it puts back goes
  // again with the rest.
  mWritten.wait(lock, [&] { return mHandedOff.empty() && !mWriting; });
  if (!mPending.empty() || !mQueued.empty()) HandOff();
  mWritten.wait(lock, [&] { return mHandedOff.empty() && !mWriting; });
  return mPending.empty();  // a failed write put its changes back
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
      // delete-all drops it. With nothing newer it goes again at the next Tick.
      Batch& next = mHandedOff.empty() ? mPending : mHandedOff.front();
      if (!next.deleteAll) {
        for (auto& [k, v] : batch.changes) next.changes.try_emplace(k, std::move(v));
        next.deleteAll = batch.deleteAll;
      }
      if (&next == &mPending) mPendingSet = true;
    } else if (!batch.empty()) {
      ++mFlushes;
    }
    if (!batch.empty()) ReportWrite(ok);
    mWritten.notify_all();
  }
}

void SettingsStore::ReportWrite(bool ok) {
  if (ok == mStatus.saving) return;  // said once per change of state
  mSaving = ok;
  if (ok) {
    mStatus = {};
    Log::Warn(Cat("settings: saving to ", mFile.string(), " works again"));
  } else {
    mStatus = {false, mLastError};
    Log::Error(Cat("settings: write failed (", mLastError, "); keeping changes in memory and retrying"));
  }
}

SettingsStore::SaveStatus SettingsStore::saveStatus() const {
  std::lock_guard lock(mMutex);
  return mStatus;
}

void SettingsStore::LimitFileGrowth(bool limited) {
  std::unique_lock lock(mMutex);
  if (!mDb) return;
  mWritten.wait(lock, [&] { return mHandedOff.empty() && !mWriting; });  // never under a write
  // SQLite never lowers the limit below the pages in use.
  Exec(mDb, limited ? "PRAGMA max_page_count=1" : "PRAGMA max_page_count=4294967294");
}

namespace {
// What a failed write says to the player and the log.
std::string WriteFailure(sqlite3* db) {
  switch (sqlite3_errcode(db) & 0xff) {
    case SQLITE_FULL:
      return "the disk is full";
    case SQLITE_READONLY:
      return "the record file is read-only";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "the record file is locked by another program";
    default:
      return SettingsFile::Cause(db);
  }
}
}  // namespace

bool SettingsStore::Write(const Batch& batch) {
  std::string failure;  // taken at the failing step, before finalizing resets the error
  if (!Exec(mDb, "BEGIN IMMEDIATE")) {
    failure = WriteFailure(mDb);
  } else {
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
    ok = ok && Exec(mDb, "COMMIT");
    if (!ok) {
      failure = WriteFailure(mDb);
      Exec(mDb, "ROLLBACK");
    }
  }
  if (!failure.empty()) {
    std::lock_guard lock(mMutex);
    mLastError = failure;
    return false;
  }
  // Folds the log back into the file at once, so the log stays a few pages long. A checkpoint
  // that fails (a full disk) leaves the committed log in place for the next one.
  sqlite3_wal_checkpoint_v2(mDb, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  return true;
}

}  // namespace engine
