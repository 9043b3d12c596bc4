#pragma once
// The persistent key-value settings store: integer, float and text values under text keys.
//
// Values live in memory, so every write is visible to the next read at once. Changes are written
// behind by a worker thread in one SQLite transaction (WAL journal, folded back into the file after
// every transaction): at most once a second when the frame calls Tick, and at once on Flush (quit,
// pause, termination). A kill at any moment leaves the file holding some earlier complete flush.
//
// Opening: a file SQLite reports as not a database or corrupt is moved aside (kept) and the store
// starts empty. Any other failure (locked, full disk, no permission) changes nothing and throws
// OpenError after a short wait. A record file without write permission is read and the store runs
// from memory. A write that fails (a full disk) keeps its changes in memory and is retried.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

class SettingsStore {
  struct Entry;

 public:
  using Value = std::variant<int32_t, float, std::string>;
  // A stored row that holds no value of its kind (NULL, a text in a number, a number out of range,
  // a text that is not UTF-8, an unknown kind). Getters treat it as absent; Find shows it.
  struct Damaged {
    std::string what;  // a few words for the log
  };
  using Stored = std::variant<int32_t, float, std::string, Damaged>;

  // The file could not be opened for a reason other than damage; nothing was changed.
  class OpenError : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // Whether changes reach the file; `reason` says why not in a few words ("the disk is full").
  struct SaveStatus {
    bool saving = true;
    std::string reason;
  };

  // Opens or creates the database file. An empty path keeps the store in memory only.
  explicit SettingsStore(std::filesystem::path file);
  ~SettingsStore();  // flushes
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // The store the game uses; set by the front end or the test fixture.
  static SettingsStore* Current();
  static void SetCurrent(SettingsStore* store);

  void SetInt(const std::string& key, int32_t value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, std::string value);

  // A key that remembers where its value lives in the store it last wrote to, so that writing it
  // again skips the look-up. A deletion in that store, or another store, makes it look again.
  class Key {
   public:
    explicit Key(std::string name) : mName(std::move(name)) {}
    const std::string& name() const { return mName; }

   private:
    friend class SettingsStore;
    std::string mName;
    uint64_t mEpoch = 0;  // no store's
    std::pair<const std::string, Entry>* mEntry = nullptr;
  };
  void SetInt(Key& key, int32_t value);
  void SetFloat(Key& key, float value);
  void SetString(Key& key, std::string value);
  // The stored value of that kind, or the default when absent, damaged or stored as another kind.
  int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  // What is stored under the key, damaged rows included; null when absent.
  const Stored* Find(const std::string& key) const;
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();
  size_t size() const { return mValues.size(); }
  // Changes when keys are deleted, and differs from every other store's: a writer that keeps a
  // copy of what it last wrote can tell whether that copy still describes this store.
  uint64_t epoch() const { return mEpoch; }

  // Called once a frame with real seconds: hands the pending changes to the writer when at least
  // a second has passed since the last hand-off.
  void Tick(double realSeconds);
  // Writes every pending change now and waits for the write; true when every change is on disk
  // (a store kept in memory only: always), false when it is not (a read-only file, a full disk).
  bool Flush();

  const std::filesystem::path& file() const { return mFile; }
  // Where a damaged file was moved at open, if it was.
  const std::optional<std::filesystem::path>& movedAside() const { return mMovedAside; }
  // Transactions written so far.
  int flushCount() const;
  SaveStatus saveStatus() const;
  // saveStatus().saving without a lock or a copy, for a check every frame.
  bool saving() const { return mSaving.load(std::memory_order_relaxed); }

  // While limited, the file cannot grow past its current size (SQLite's page limit): writes that
  // need more space fail as they do on a full disk.
  void LimitFileGrowth(bool limited);

 private:
  struct Batch {
    bool deleteAll = false;
    std::unordered_map<std::string, std::optional<Value>> changes;  // nullopt: delete
    bool empty() const { return !deleteAll && changes.empty(); }
  };

  // A value, and whether it waits in mQueued for the next hand-off.
  struct Entry {
    Stored value;
    bool queued = false;
  };
  using Values = std::unordered_map<std::string, Entry>;

  void OpenFile();
  void Put(Values::value_type& entry, Value value);
  Values::value_type& EntryOf(Key& key);
  void WriterLoop();
  void HandOff();  // with mMutex held
  bool Write(const Batch& batch);
  void ReportWrite(bool ok);  // with mMutex held

  std::filesystem::path mFile;
  std::optional<std::filesystem::path> mMovedAside;
  sqlite3* mDb = nullptr;
  Values mValues;                            // main thread only
  std::vector<Values::value_type*> mQueued;  // main thread only: written since the last hand-off
  static uint64_t NextEpoch();
  uint64_t mEpoch = NextEpoch();

  double mLastHandoff = -1e300;     // Tick's, on its one thread
  std::atomic<bool> mSaving{true};  // mirrors mStatus.saving
  // mPending may hold something: set with mMutex held, read by Tick without it.
  std::atomic<bool> mPendingSet{false};

  mutable std::mutex mMutex;  // guards everything below
  std::condition_variable mWake;
  std::condition_variable mWritten;
  Batch mPending;                // deletions since the last hand-off, and failed writes' changes
  std::deque<Batch> mHandedOff;  // fixed at hand-off, waiting for the writer
  bool mWriting = false;
  bool mStop = false;
  int mFlushes = 0;
  SaveStatus mStatus;
  std::string mLastError;  // of the last failed write, set by the writer
  std::thread mWriter;
};

}  // namespace engine
