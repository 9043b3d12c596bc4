// The game under autoplay, in a real-time window on the offscreen video driver, is killed at 50
// random moments. Meanwhile the test reads the record file as another process would, keeping every
// committed state with the time it first appeared. At the moment of the kill the game is frozen
// (SIGSTOP), the record on disk is read one last time, and then it is killed (SIGKILL), which is the
// same as a kill at the freeze. The next start must load exactly that last committed state (never
// a mix of two), and that state must be at most about a second old.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/ChildProcess.h"

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Every row of the record file, or nothing when it cannot be read yet.
std::optional<std::string> ReadRecord(const fs::path& file, bool readOnly) {
  sqlite3* db = nullptr;
  const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
  std::optional<std::string> out;
  if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) == SQLITE_OK) {
    sqlite3_busy_timeout(db, 200);
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, quote(value) FROM settings ORDER BY key", -1, &s,
                           nullptr) == SQLITE_OK) {
      std::string rows;
      int rc;
      while ((rc = sqlite3_step(s)) == SQLITE_ROW)
        for (int c = 0; c < 3; ++c)
          rows.append(reinterpret_cast<const char*>(sqlite3_column_text(s, c))).push_back(c < 2 ? '|' : '\n');
      if (rc == SQLITE_DONE && !rows.empty()) out = rows;
    }
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  return out;
}

int ExitCode(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Seen {
  std::string rows;
  Clock::time_point first;
};

TEST(CrashSafetyTest, FiftyKillsLoseNothingButTheLastSecond) {
  constexpr int kKills = 50;
  std::mt19937 random(20261230);
  std::uniform_real_distribution<double> killAfter(1.5, 6.0);  // seconds after the record appears
  std::vector<double> staleness;
  int killedMidFrame = 0;

  for (int round = 0; round < kKills; ++round) {
    SCOPED_TRACE("kill " + std::to_string(round));
    testsupport::TempDir dir;
    const fs::path record = dir.path() / "settings.db";
    const pid_t game = testsupport::StartQuietGame(
        {"--autoplay", "--seed", std::to_string(round + 1), "--data-dir", dir.path()},
        {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}});
    ASSERT_GT(game, 0);

    std::vector<Seen> seen;
    const auto poll = [&] {
      if (auto rows = ReadRecord(record, true); rows && (seen.empty() || seen.back().rows != *rows))
        seen.push_back({*rows, Clock::now()});
    };
    const auto startBy = Clock::now() + std::chrono::seconds(20);
    while (seen.empty() && Clock::now() < startBy) {
      poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_FALSE(seen.empty()) << "the game wrote no record within 20 s";
    const auto killAt = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                           std::chrono::duration<double>(killAfter(random)));
    while (Clock::now() < killAt) {
      poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, WNOHANG), 0) << "the game stopped before it was killed";
    kill(game, SIGSTOP);
    const auto frozenAt = Clock::now();
    poll();  // what is on disk at the moment of the kill
    const std::string onDiskAtKill = seen.back().rows;
    kill(game, SIGKILL);
    waitpid(game, &status, 0);
    killedMidFrame += seen.size() > 1;

    // Opening the file recovers it as the next start does; that start then loads it.
    const std::optional<std::string> loaded = ReadRecord(record, false);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, onDiskAtKill) << "the next start does not load the record that was on disk";
    EXPECT_EQ(ExitCode("'" + std::string(BRICKFALL_BINARY) + "' --print-save --data-dir '" +
                       dir.path().string() + "' >/dev/null 2>&1"),
              0);
    for (const auto& entry : fs::directory_iterator(dir.path()))
      EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
    staleness.push_back(std::chrono::duration<double>(frozenAt - seen.back().first).count());
  }

  std::sort(staleness.begin(), staleness.end());
  const double median = staleness[staleness.size() / 2], worst = staleness.back();
  std::printf("crash safety: %d kills, age of the record on disk at the kill: median %.2f s, max %.2f s\n",
              kKills, median, worst);
  RecordProperty("median_age_ms", static_cast<int>(median * 1000));
  RecordProperty("max_age_ms", static_cast<int>(worst * 1000));
  EXPECT_LE(worst, 1.6) << "more than about a second of progress was not on disk";
  EXPECT_GT(killedMidFrame, kKills / 2) << "the record hardly changed while the game ran";
}

}  // namespace
