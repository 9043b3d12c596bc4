#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/SettingsStore.h"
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
    s.Flush();
    s.DeleteAll();
    s.SetInt("y", 2);  // written after the clear, kept
  }
  SettingsStore s(File("c.db"));
  EXPECT_FALSE(s.HasKey("x"));
  EXPECT_EQ(s.GetInt("y"), 2);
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
  SettingsStore again(file);
  EXPECT_FALSE(again.movedAside().has_value());
  EXPECT_EQ(again.GetInt("fresh"), 1);
}

TEST_F(SettingsStoreTest, KilledWriterLeavesOneCompleteFlush) {
  // A child process writes 23 keys per generation, one transaction each, until it is killed.
  const fs::path file = File("e.db");
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SettingsStore s(file);
    for (int gen = 1;; ++gen) {
      for (int k = 0; k < 23; ++k) s.SetInt("key" + std::to_string(k), gen);
      s.Flush();
      if (gen == 1) (void)!write(ready[1], "x", 1);  // the first generation is on disk
    }
  }
  char byte;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // well into later writes
  kill(child, SIGKILL);
  close(ready[0]);
  close(ready[1]);
  int status = 0;
  waitpid(child, &status, 0);

  SettingsStore s(file);
  ASSERT_FALSE(s.movedAside().has_value());
  const int gen = s.GetInt("key0", -1);
  EXPECT_GT(gen, 0);
  for (int k = 1; k < 23; ++k) EXPECT_EQ(s.GetInt("key" + std::to_string(k), -1), gen) << "key" << k;
}

}  // namespace

namespace {
std::atomic<int> gWriteFailures{0};
void CountWriteFailures(engine::Log::Level, std::string_view line) {
  if (line.find("write failed") != std::string_view::npos) ++gWriteFailures;
}

TEST_F(SettingsStoreTest, AFailedWriteNeverOverwritesNewerChanges) {
  const fs::path file = File("f.db");
  SettingsStore s(file);
  s.SetInt("k", 0);
  s.Flush();
  // Another connection holds the write lock: the next write fails after its busy wait.
  sqlite3* blocker = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &blocker), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(blocker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  gWriteFailures = 0;
  engine::Log::SetSink(CountWriteFailures);
  s.SetInt("k", 1);
  s.Tick(10);
  s.SetInt("k", 2);
  s.Tick(11);  // queued behind the failing write
  for (int i = 0; i < 500 && gWriteFailures == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  engine::Log::SetSink(nullptr);
  ASSERT_GT(gWriteFailures.load(), 0);
  sqlite3_exec(blocker, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(blocker);
  s.Flush();
  s.Flush();  // whatever a retry left pending

  SettingsStore reread(file);
  EXPECT_EQ(reread.GetInt("k"), 2);
}
}  // namespace
