/*
 * Runs SettingsStore against real SQLite files, both in normal use and under faults. Changes are
 * readable from memory at once and reach the file through Tick, Flush or the store's destruction,
 * so most tests write with one store and check with a second one opened on the same path. Faults
 * come from a second SQLite connection, another process, changed permissions or a lack of space.
 * Bodies passed to RunInChild report by exit code: 0 means success, and another number names the
 * check that failed.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <variant>

#include "engine/core/Log.h"
#include "engine/platform/SettingsStore.h"
#include "support/ChildProcess.h"
#include "support/HeadlessFixture.h"

namespace {
namespace fs = std::filesystem;
using engine::SettingsStore;

class SettingsStoreTest : public testsupport::HeadlessTest {
 protected:
  fs::path File(const char* name) { return dataDir() / name; }
};

TEST_F(SettingsStoreTest, ValuesRoundTripThroughTheFile) {
  {
    // Neither Tick nor Flush is called in this block, so the checks after it rely on the store
    // having written its changes by the time its destructor is done.
    SettingsStore s(File("a.db"));
    s.SetInt("balls", -60);
    s.SetFloat("coin", 1000.5f);
    s.SetString("dict", "{\"101\":2}");
    s.SetString("empty", "");
    s.SetInt("gone", 1);
    s.DeleteKey("gone");
    EXPECT_EQ(s.GetInt("balls"), -60);  // visible at once, before any flush
  }
  SettingsStore s(File("a.db"));
  EXPECT_EQ(s.GetInt("balls", 7), -60);
  EXPECT_FLOAT_EQ(s.GetFloat("coin"), 1000.5f);
  EXPECT_EQ(s.GetString("dict"), "{\"101\":2}");
  // An empty string is a stored value and must not be taken for a missing key.
  EXPECT_TRUE(s.HasKey("empty"));
  EXPECT_FALSE(s.HasKey("gone"));
  // A value of another kind reads as the default.
  EXPECT_EQ(s.GetInt("coin", 3), 3);
  EXPECT_EQ(s.GetString("balls", "x"), "x");
}

TEST_F(SettingsStoreTest, WritesAreBatchedAtMostOncePerSecond) {
  SettingsStore s(File("b.db"));
  for (int i = 0; i < 100; ++i) s.SetInt("k" + std::to_string(i % 23), i);
  s.Tick(10.0);  // first hand-off goes at once
  for (int i = 0; i < 100; ++i) s.SetInt("k" + std::to_string(i % 23), i + 1);
  s.Tick(10.5);  // too soon: waits
  s.Tick(10.9);
  s.Flush();  // quit: everything goes now
  // The 200 sets cost two writes: one for the tick at 10.0 and one for Flush. The ticks at 10.5
  // and 10.9 come less than a second after the first and add none.
  EXPECT_EQ(s.flushCount(), 2);
  s.Tick(12.0);  // nothing pending: nothing written
  s.Flush();
  EXPECT_EQ(s.flushCount(), 2);

  SettingsStore reread(File("b.db"));
  EXPECT_EQ(reread.GetInt("k7"), 100);  // the last write, i = 99, went to k7
}

TEST_F(SettingsStoreTest, DeleteAllReachesTheFile) {
  {
    SettingsStore s(File("c.db"));
    s.SetInt("x", 1);
    // Puts x on disk first, so that DeleteAll has to remove a stored row and not merely drop a
    // pending change.
    s.Flush();
    s.DeleteAll();
    s.SetInt("y", 2);  // written after the clear, kept
  }
  SettingsStore s(File("c.db"));
  EXPECT_FALSE(s.HasKey("x"));
  EXPECT_EQ(s.GetInt("y"), 2);
}

TEST_F(SettingsStoreTest, AKeyThatRemembersItsEntryWritesAgainAfterDeletionsAndInAnotherStore) {
  // The keys outlive both stores. Whatever entry a key remembers must no longer be used after
  // DeleteKey or DeleteAll, or once the key is handed to a different store.
  SettingsStore::Key key("k");
  SettingsStore::Key other("other");
  {
    SettingsStore a(File("k1.db"));
    a.SetInt(key, 1);
    a.SetFloat(other, 0.5f);
    a.DeleteKey("k");
    a.SetInt(key, 2);
    EXPECT_EQ(a.GetInt("k"), 2);
    a.Flush();
    a.DeleteAll();
    // The first set has to create the entry anew after DeleteAll; the second finds it already
    // there.
    a.SetString(key, "three");
    a.SetString(key, "four");
    EXPECT_EQ(a.GetString("k"), "four");
  }
  {
    SettingsStore b(File("k2.db"));  // may well take the first store's address
    // If a key recognised its store by address alone, it could write here through an entry of the
    // destroyed store, and k would be missing from this one.
    b.SetInt(key, 7);
    EXPECT_EQ(b.GetInt("k"), 7);
  }
  SettingsStore a(File("k1.db"));
  EXPECT_EQ(a.GetString("k"), "four");
  EXPECT_FALSE(a.HasKey("other"));
  SettingsStore b(File("k2.db"));
  EXPECT_EQ(b.GetInt("k"), 7);
  // Only k was set in this store; the key named other must not have brought an entry along.
  EXPECT_EQ(b.size(), 1u);
}

TEST_F(SettingsStoreTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
  const fs::path file = File("d.db");
  {
    std::ofstream out(file, std::ios::binary);
    out << "this is not a database, just some text that a crash or a user left here";
  }
  SettingsStore s(file);
  ASSERT_TRUE(s.movedAside().has_value());
  EXPECT_TRUE(fs::exists(*s.movedAside()));
  EXPECT_EQ(s.size(), 0u);
  s.SetInt("fresh", 1);
  s.Flush();
  // Opened while s is still alive, so this reads what Flush committed. Nothing is moved aside this
  // time, which shows that the replacement is a sound database.
  SettingsStore again(file);
  EXPECT_FALSE(again.movedAside().has_value());
  EXPECT_EQ(again.GetInt("fresh"), 1);
}

// The writer of the next test: 23 keys per generation, one transaction each, until it is killed.
TEST(SettingsStoreChild, WritesGenerationsUntilKilled) {
  const char* file = testsupport::ChildArgument();
  // In an ordinary test run there is no argument, and the endless loop below would never return.
  if (!file) GTEST_SKIP() << "runs as a child process only";
  SettingsStore s{fs::path(file)};
  for (int gen = 1;; ++gen) {
    for (int k = 0; k < 23; ++k) s.SetInt("key" + std::to_string(k), gen);
    // The loop never calls Tick, so this is the one point where a generation is written, with its
    // 23 keys together.
    s.Flush();
    if (gen == 1) testsupport::ChildReached();  // the first generation is on disk
  }
}

TEST_F(SettingsStoreTest, KilledWriterLeavesOneCompleteFlush) {
  const fs::path file = File("e.db");
  testsupport::ChildTest child("SettingsStoreChild.WritesGenerationsUntilKilled", file.string());
  ASSERT_TRUE(child.started());
  // Waiting for the first generation guarantees that the file holds data before the kill; a fixed
  // sleep alone could end too early on a slow machine.
  ASSERT_TRUE(child.WaitReached(std::chrono::seconds(60))) << "the writer never flushed";
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // well into later writes
  child.Kill();

  SettingsStore s(file);
  ASSERT_FALSE(s.movedAside().has_value());
  // key0 tells which generation survived, and the other 22 keys must agree with it. If key0 held
  // 41 and key5 held 40, a flush would have been applied in part.
  const int gen = s.GetInt("key0", -1);
  EXPECT_GT(gen, 0);
  for (int k = 1; k < 23; ++k) EXPECT_EQ(s.GetInt("key" + std::to_string(k), -1), gen) << "key" << k;
}

}  // namespace

namespace {
// Atomic because the test thread polls it while the failure may be logged from another thread.
std::atomic<int> gWriteFailures{0};
void CountWriteFailures(engine::Log::Level, std::string_view line) {
  if (line.find("write failed") != std::string_view::npos) ++gWriteFailures;
}

TEST_F(SettingsStoreTest, AFailedWriteNeverOverwritesNewerChanges) {
  const fs::path file = File("f.db");
  SettingsStore s(file);
  // Written before the lock is taken, so the file and its table exist and the later failure comes
  // from the lock alone.
  s.SetInt("k", 0);
  s.Flush();
  // Another connection holds the write lock: the next write fails after its busy wait.
  sqlite3* blocker = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &blocker), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(blocker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  gWriteFailures = 0;
  engine::Log::SetSink(CountWriteFailures);
  // This 1 goes into the write that fails, while the 2 set afterwards is newer. If the failed
  // change were put back over the newer one, the file would end up with 1.
  s.SetInt("k", 1);
  s.Tick(10);
  s.SetInt("k", 2);
  s.Tick(11);  // queued behind the failing write
  // Waits at most about 5 seconds, 500 times 10 ms, for the failure to be logged. The lock must be
  // held until then, or the write could succeed and the test would check nothing.
  for (int i = 0; i < 500 && gWriteFailures == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  engine::Log::SetSink(nullptr);
  ASSERT_GT(gWriteFailures.load(), 0);
  // Ending the transaction frees the lock, so the flushes below can get through.
  sqlite3_exec(blocker, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(blocker);
  s.Flush();
  s.Flush();  // whatever a retry left pending

  SettingsStore reread(file);
  EXPECT_EQ(reread.GetInt("k"), 2);
}
}  // namespace

namespace {
using testsupport::HoldingChild;
using testsupport::kChildSkipped;
using testsupport::RunInChild;
using testsupport::TempDir;

// Reads the raw bytes, so a test can show that a refused opening changed nothing. A file that
// cannot be opened gives an empty string.
std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

bool AnythingMovedAside(const fs::path& dir) {
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().string().find(".damaged") != std::string::npos) return true;
  return false;
}

// Returns with the value saved, because the store is destroyed at the end of the function.
void WriteRecord(const fs::path& file, int value) {
  SettingsStore s(file);
  s.SetInt("k", value);
}

TEST(SettingsStoreFaults, AFileLockedByAnotherProcessIsNotDamage) {
  TempDir dir;
  const fs::path file = dir.path() / "settings.db";
  WriteRecord(file, 7);
  const std::string before = Contents(file);
  {
    // Another program keeps the file locked, as a crashed tool or a backup might.
    HoldingChild holder([&] { return testsupport::LockSqliteFileExclusively(file); });
    ASSERT_TRUE(holder.ready());
    try {
      SettingsStore s(file);
      ADD_FAILURE() << "a locked file opened";
    } catch (const SettingsStore::OpenError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(file.string()), std::string::npos) << message;
      EXPECT_NE(message.find("locked"), std::string::npos) << message;
    }
    EXPECT_FALSE(AnythingMovedAside(dir.path()));
    // SQLite's file locks are advisory on POSIX systems, so this plain read works while the other
    // process still holds its lock.
    EXPECT_EQ(Contents(file), before);
    holder.Kill();  // the lock goes with the process
  }
  SettingsStore s(file);
  EXPECT_EQ(s.GetInt("k"), 7);
}

// Runs `body` as a user that file permissions bind; skips the test where there is none.
#define RUN_UNPRIVILEGED(dir, body)                                     \
  do {                                                                  \
    const int rc = RunInChild(body, true, dir);                         \
    if (rc == kChildSkipped) GTEST_SKIP() << "no unprivileged user";    \
    EXPECT_EQ(rc, 0) << "the child's check number " << rc << " failed"; \
  } while (0)

TEST(SettingsStoreFaults, AReadOnlyDirectoryIsNotDamageAndChangesNothing) {
  TempDir dir;
  RUN_UNPRIVILEGED(dir.path(), [&] {
    const fs::path file = dir.path() / "settings.db";
    WriteRecord(file, 7);
    const std::string before = Contents(file);
    // Without write permission on the directory no file can be created, renamed or removed in it,
    // although the record itself keeps its own mode.
    if (chmod(dir.path().c_str(), 0555) != 0) return 1;
    try {
      SettingsStore s(file);
      return 2;
    } catch (const SettingsStore::OpenError& e) {
      const std::string message = e.what();
      if (message.find(dir.path().string()) == std::string::npos) return 3;
      if (message.find("Permission denied") == std::string::npos) return 4;
    }
    if (AnythingMovedAside(dir.path()) || Contents(file) != before) return 5;
    // A missing record in a read-only directory is refused the same way, and not created.
    try {
      SettingsStore s(dir.path() / "other.db");
      return 6;
    } catch (const SettingsStore::OpenError&) {
    }
    return fs::exists(dir.path() / "other.db") ? 7 : 0;
  });
}

TEST(SettingsStoreFaults, AReadOnlyRecordLoadsRunsFromMemoryAndLeavesNothingBehind) {
  TempDir dir;
  RUN_UNPRIVILEGED(dir.path(), [&] {
    const fs::path file = dir.path() / "settings.db";
    WriteRecord(file, 7);
    if (chmod(file.c_str(), 0444) != 0) return 1;
    {
      SettingsStore s(file);
      if (s.GetInt("k") != 7) return 2;
      const SettingsStore::SaveStatus status = s.saveStatus();
      // The store opens and its values can be read, but both ways of asking must say that nothing
      // is being saved, and the reason must name the cause.
      if (status.saving || s.saving() || status.reason.find("read-only") == std::string::npos) return 3;
      s.SetInt("k", 8);
      if (s.GetInt("k") != 8 || s.Flush()) return 4;  // playing on from memory
    }
    // Checked after the store is closed. Side files left here would carry the record's read-only
    // mode and could hinder a later run that may write.
    if (fs::exists(file.string() + "-shm") || fs::exists(file.string() + "-wal")) return 5;
    // Once the permission is fixed, saving works.
    if (chmod(file.c_str(), 0644) != 0) return 6;
    WriteRecord(file, 9);
    SettingsStore s(file);
    return s.GetInt("k") == 9 && s.saveStatus().saving ? 0 : 7;
  });
}

TEST(SettingsStoreFaults, SideFilesLeftWithoutWritePermissionDoNotBlockWrites) {
  TempDir dir;
  RUN_UNPRIVILEGED(dir.path(), [&] {
    const fs::path file = dir.path() / "settings.db";
    WriteRecord(file, 7);
    // An earlier run on a read-only record left a read-only -shm behind, and a crash a log.
    if (chmod(file.c_str(), 0444) != 0) return 1;
    // SQLite gives its side files the permissions of the database file, so a -shm created while
    // the record is 0444 stays unwritable after the record's own mode is restored.
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // sqlite3_open puts off reading the file; the query is what makes SQLite create the side
    // files.
    sqlite3_exec(db, "SELECT * FROM settings", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    if (chmod(file.c_str(), 0644) != 0) return 2;
    // Makes sure the situation really arose; without the side file the rest would pass without
    // testing anything.
    if (!fs::exists(file.string() + "-shm")) return 3;
    WriteRecord(file, 9);
    SettingsStore s(file);
    return s.GetInt("k") == 9 ? 0 : 4;
  });
}

TEST(SettingsStoreFaults, DamagedRowsAreSetApartFromValues) {
  TempDir dir;
  const fs::path file = dir.path() / "settings.db";
  WriteRecord(file, 7);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // The second column is the kind: 0 for int, 1 for float, 2 for string. 4294967303 is 2^32 + 7
  // and would turn into 7 if cut to 32 bits, 1e300 exceeds a float, and C3 28 is not valid UTF-8.
  // The ok rows must still load, among them a float stored as the whole number 5.
  ASSERT_EQ(
      sqlite3_exec(db,
                   "INSERT INTO settings VALUES('text_in_int', 0, 'abc'), ('null_int', 0, NULL), "
                   "('wide_int', 0, 4294967303), ('huge_float', 1, 1e300), ('bad_text', 2, "
                   "CAST(x'C328' AS TEXT)), ('odd_kind', 9, 1), ('real_in_int', 0, 2.5), ('ok_text', 2, "
                   "'caf\xc3\xa9'), ('ok_float', 1, 5)",
                   nullptr, nullptr, nullptr),
      SQLITE_OK);
  sqlite3_close(db);
  SettingsStore s(file);
  EXPECT_FALSE(s.movedAside().has_value());  // damaged values are not a damaged file
  for (const char* key :
       {"text_in_int", "null_int", "wide_int", "huge_float", "bad_text", "odd_kind", "real_in_int"}) {
    // Find shows the damaged entry itself, whereas the typed getter below treats it like a value
    // of another kind and returns the default.
    const SettingsStore::Stored* v = s.Find(key);
    ASSERT_NE(v, nullptr) << key;
    EXPECT_TRUE(std::holds_alternative<SettingsStore::Damaged>(*v)) << key;
    EXPECT_EQ(s.GetInt(key, -1), -1) << key;
  }
  EXPECT_EQ(s.GetInt("k"), 7);
  EXPECT_EQ(s.GetString("ok_text"), "caf\xc3\xa9");
  EXPECT_EQ(s.GetFloat("ok_float"), 5.0f);
}

TEST(SettingsStoreFaults, TheWriteAheadLogStaysSmall) {
  TempDir dir;
  const fs::path file = dir.path() / "settings.db";
  SettingsStore s(file);
  // Writes 200 × 23 × 200 bytes, about 920 kB of values, of which only the last 4600 bytes stay
  // current. The log stays under its limit only if its space is reused along the way.
  for (int gen = 0; gen < 200; ++gen) {
    for (int k = 0; k < 23; ++k) s.SetString("key" + std::to_string(k), std::string(200, 'a' + gen % 26));
    s.Flush();
  }
  std::error_code ec;
  // Measured while the store is open, since SQLite normally removes the log when the last
  // connection closes. If there is no log, ec is set and the size counts as 0.
  const auto wal = fs::file_size(file.string() + "-wal", ec);
  EXPECT_LE(ec ? 0 : wal, 64u * 1024);
  EXPECT_LT(fs::file_size(file), 256u * 1024);
}

std::atomic<int> gFailLines{0};
std::atomic<int> gRecoverLines{0};
void CountSaveLines(engine::Log::Level, std::string_view line) {
  if (line.find("write failed") != std::string_view::npos) ++gFailLines;
  if (line.find("works again") != std::string_view::npos) ++gRecoverLines;
}

// A full disk through SQLite's own page limit: the file cannot grow.
TEST(SettingsStoreFaults, AFullDiskKeepsChangesInMemoryRetriesAndSaysSoOnce) {
  TempDir dir;
  const fs::path file = dir.path() / "settings.db";
  SettingsStore s(file);
  s.SetInt("k", 1);
  s.Flush();
  gFailLines = gRecoverLines = 0;
  engine::Log::SetSink(CountSaveLines);
  s.LimitFileGrowth(true);
  s.SetInt("k", 2);
  // The 200 KiB string is what needs the file to grow. The small change to k waits with it and
  // must not be lost either.
  s.SetString("big", std::string(200 * 1024, 'x'));
  for (double t = 10; t < 15; t += 1) {  // a retry every second, each one failing
    s.Tick(t);
    EXPECT_FALSE(s.Flush());
  }
  // Five rounds of failing writes give a single line: the failure is reported when it begins, not
  // at each retry.
  EXPECT_EQ(gFailLines.load(), 1);
  EXPECT_FALSE(s.saveStatus().saving);
  EXPECT_FALSE(s.saving());
  EXPECT_EQ(s.saveStatus().reason, "the disk is full");
  EXPECT_EQ(s.GetInt("k"), 2);  // still there, in memory

  s.LimitFileGrowth(false);  // space again
  // Read before the tick, so a higher count afterwards proves that the kept changes were written
  // without the Flush further down.
  const int written = s.flushCount();
  s.Tick(16);  // the kept changes go at the next second's tick, with nothing new written
  for (int i = 0; i < 500 && s.flushCount() == written; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_GT(s.flushCount(), written);
  EXPECT_TRUE(s.Flush());
  engine::Log::SetSink(nullptr);
  EXPECT_TRUE(s.saveStatus().saving);
  EXPECT_TRUE(s.saving());
  // The recovery, too, is logged once.
  EXPECT_EQ(gRecoverLines.load(), 1);
  SettingsStore reread(dir.path() / "settings.db");
  EXPECT_EQ(reread.GetInt("k"), 2);
  EXPECT_EQ(reread.GetString("big").size(), 200u * 1024);
}

// The same on a real, tiny filesystem, where this machine lets a child mount one.
TEST(SettingsStoreFaults, AFullFilesystemKeepsChangesInMemoryAndSavesWhenSpaceReturns) {
  TempDir dir;
  // The mount is made in a child process, and the checks run there as well, because they need the
  // mounted directory.
  const int rc = RunInChild([&] {
    if (!testsupport::MountTinyFilesystem(dir.path(), 256 * 1024)) return kChildSkipped;
    const fs::path file = dir.path() / "settings.db";
    {
      SettingsStore s(file);
      s.SetInt("k", 1);
      s.Flush();
      const fs::path filler = dir.path() / "filler";
      {
        std::ofstream out(filler, std::ios::binary);
        const std::string block(4096, 'f');
        // Flushing after each block pushes it out of the stream's buffer, so the loop ends as soon
        // as the filesystem takes no more.
        while (out.write(block.data(), block.size()) && out.flush()) {
        }
      }
      s.SetInt("k", 2);
      // 32 KiB fits into the 256 KiB filesystem once the filler is gone, but not while it is full.
      s.SetString("big", std::string(32 * 1024, 'x'));
      s.Flush();
      const SettingsStore::SaveStatus full = s.saveStatus();
      if (full.saving || full.reason != "the disk is full") {
        // The parent sees only the exit code, so the details are printed here.
        std::fprintf(stderr, "status %d %s\n", full.saving, full.reason.c_str());
        return 1;
      }
      if (s.GetInt("k") != 2) return 2;
      fs::remove(filler);
      // Gives the kept changes another try now that there is space; the Flush after it completes
      // the write before the status is read.
      s.Tick(100);
      s.Flush();
      if (!s.saveStatus().saving) return 3;
    }
    SettingsStore reread(file);
    return reread.GetInt("k") == 2 && reread.GetString("big").size() == 32 * 1024 ? 0 : 4;
  });
  if (rc == kChildSkipped) GTEST_SKIP() << "this machine does not let a test mount a filesystem";
  EXPECT_EQ(rc, 0) << "the child's check number " << rc << " failed";
}

}  // namespace
