// Errors in what the program is given end it with a clear line and a non-zero exit.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/ChildProcess.h"

namespace {
namespace fs = std::filesystem;

// A regular file stands where the data directory's parent should be, so the directory cannot be
// created. Both the record printout and a headless game must answer with exit code 2.
TEST(CommandLine, UnusableDataDirectoryIsRefused) {
  const fs::path file = fs::temp_directory_path() / ("brickfall-not-a-dir-" + std::to_string(::getpid()));
  std::ofstream(file) << "x";
  for (const char* mode : {"--print-save", "--headless --seconds 0.1"}) {
    const std::string command = std::string("'") + BRICKFALL_BINARY + "' " + mode + " --data-dir '" +
                                (file / "data").string() + "' > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, and WEXITSTATUS has a meaning only after WIFEXITED has
    // confirmed a normal exit.
    ASSERT_TRUE(WIFEXITED(status)) << command;
    EXPECT_EQ(WEXITSTATUS(status), 2) << command;
  }
  fs::remove(file);
}

// The file parses as JSON, but one key holds a number where a text is expected. The error line
// must name the file and that key, and must not repeat the value of the other key.
TEST(CommandLine, ABadDeploymentFileEndsTheProgramWithOneLine) {
  const fs::path assets = fs::temp_directory_path() / ("brickfall-bad-deploy-" + std::to_string(::getpid()));
  fs::create_directories(assets / "config");
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the program reads it.
  std::ofstream(assets / "config" / "deploy.json") << R"({"ads_sdk_key": "s3cr3t", "contact_address": 42})";
  const fs::path err = assets / "stderr.txt";
  const std::string command = "BRICKFALL_ASSETS='" + assets.string() + "' '" + BRICKFALL_BINARY +
                              "' --headless --seconds 0.1 --data-dir '" + assets.string() + "' 2> '" +
                              err.string() + "' > /dev/null";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status)) << command;
  EXPECT_EQ(WEXITSTATUS(status), 2);
  std::ifstream in(err);
  std::string line, rest;
  std::getline(in, line);
  std::getline(in, rest);
  EXPECT_NE(line.find("deploy.json: key \"contact_address\" must be a text"), std::string::npos) << line;
  EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
  // An empty `rest` alone would let a blank second line pass: after "x\n\n" the second getline
  // yields an empty text but stops at the newline, so eof() is still false.
  EXPECT_TRUE(rest.empty() && in.eof()) << rest;
  fs::remove_all(assets);
}

}  // namespace

namespace {
using testsupport::HoldingChild;
using testsupport::TempDir;

// What one finished run left behind. A code of -1 means it did not exit normally; real exit codes
// run from 0 to 255, so the two cannot be confused.
struct ProgramRun {
  int code = -1;
  std::string out, err;
};

// Returns the whole file byte for byte; a file that cannot be opened reads as an empty text.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Runs the program with `args`, standard output and error kept apart.
ProgramRun RunProgram(const std::string& args) {
  TempDir capture;
  const fs::path out = capture.path() / "out", err = capture.path() / "err";
  const std::string command = std::string("'") + BRICKFALL_BINARY + "' " + args + " > '" + out.string() +
                              "' 2> '" + err.string() + "'";
  const int status = std::system(command.c_str());
  // Both files are read into the result before `capture` goes out of scope.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(out), ReadAll(err)};
}

// Starts with a space, so callers can append it straight to their other arguments.
std::string DataDirArg(const fs::path& dir) { return " --data-dir '" + dir.string() + "'"; }

// Counts newline characters, so an unfinished last line is not counted: "a\nb" gives 1.
size_t Lines(const std::string& text) {
  return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(CommandLine, ASecondCopyOnTheSameDataDirectoryIsRefusedUntilTheFirstEnds) {
  TempDir dir;
  // The first copy: a real game that plays until it is killed.
  const pid_t game =
      testsupport::StartQuietGame({"--headless", "--seconds", "100000", "--data-dir", dir.path()});
  ASSERT_GE(game, 0);
  // A failed ASSERT returns from the test at once; this guard then still ends and reaps the game.
  // The pid > 0 test matters because kill with -1 signals every process the user may signal.
  struct KillOnExit {
    pid_t pid;
    ~KillOnExit() {
      if (pid > 0 && kill(pid, SIGKILL) == 0) waitpid(pid, nullptr, 0);
    }
  } guard{game};
  // Polls for up to 200 x 50 ms = 10 s for the first copy to start up.
  for (int i = 0; i < 200 && !fs::exists(dir.path() / "settings.db"); ++i) usleep(50 * 1000);
  ASSERT_TRUE(fs::exists(dir.path() / "settings.db"));  // it holds the lock before it opens the record

  for (const char* mode : {"--print-save", "--headless --seconds 0.1"}) {
    const ProgramRun second = RunProgram(mode + DataDirArg(dir.path()));
    EXPECT_EQ(second.code, 2) << mode;
    EXPECT_EQ(second.out, "") << mode;
    EXPECT_EQ(Lines(second.err), 1u) << second.err;
    EXPECT_NE(second.err.find("already running"), std::string::npos) << second.err;
    EXPECT_NE(second.err.find(dir.path().string()), std::string::npos) << second.err;
  }

  // A crash leaves no lock behind.
  kill(game, SIGKILL);
  // Waits until the first copy is really gone, so the next run cannot meet it while it is still
  // ending.
  waitpid(game, nullptr, 0);
  // The reaped process number may be given to another process, so the guard must not signal it any
  // more.
  guard.pid = -1;
  const ProgramRun after = RunProgram("--print-save" + DataDirArg(dir.path()));
  EXPECT_EQ(after.code, 0) << after.err;
  // With exceptions turned off, parse reports bad JSON as a discarded value, which fails here with
  // the output shown.
  EXPECT_FALSE(nlohmann::json::parse(after.out, nullptr, false).is_discarded()) << after.out;
}

// The first run creates the record, then a separate process holds an exclusive SQLite lock on it.
// The second run must report the lock and leave the file's bytes as they were.
TEST(CommandLine, ALockedRecordEndsTheProgramWithOneLineAndChangesNothing) {
  TempDir dir;
  ASSERT_EQ(RunProgram("--print-save" + DataDirArg(dir.path())).code, 0);
  const fs::path file = dir.path() / "settings.db";
  const std::string before = ReadAll(file);
  HoldingChild holder([&] { return testsupport::LockSqliteFileExclusively(file); });
  ASSERT_TRUE(holder.ready());
  const ProgramRun run = RunProgram("--print-save" + DataDirArg(dir.path()));
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(Lines(run.err), 1u) << run.err;
  EXPECT_NE(run.err.find(file.string()), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("locked"), std::string::npos) << run.err;
  holder.Kill();
  EXPECT_EQ(ReadAll(file), before);
  // A locked record must not be mistaken for a broken one and set aside under a ".damaged" name.
  for (const auto& entry : fs::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().string().find(".damaged"), std::string::npos) << entry.path();
}

// Damages two values in a fresh record. The run must still succeed, print valid JSON with fallback
// values, and name both keys on standard error. The bytes C3 28 are not UTF-8 because C3 needs a
// continuation byte after it, and 28 is not one.
TEST(CommandLine, TheLogGoesToStandardErrorAndStandardOutputCarriesOnlyTheRecord) {
  TempDir dir;
  ASSERT_EQ(RunProgram("--print-save" + DataDirArg(dir.path())).code, 0);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir.path() / "settings.db").c_str(), &db), SQLITE_OK);
  // Damage: a text in an integer key and a theme that is not UTF-8.
  ASSERT_EQ(sqlite3_exec(db,
                         "UPDATE settings SET value = 'abc' WHERE key = 'player_login_day';"
                         "UPDATE settings SET value = CAST(x'C328' AS TEXT) WHERE key = 'player_theme';",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  const ProgramRun run = RunProgram("--print-save" + DataDirArg(dir.path()));
  EXPECT_EQ(run.code, 0) << run.err;
  const auto json = nlohmann::json::parse(run.out, nullptr, false);
  ASSERT_FALSE(json.is_discarded()) << run.out;
  EXPECT_EQ(json["loginDay"], 1);
  EXPECT_EQ(json["mTheme"], "");
  // An UPDATE that matches no row also returns SQLITE_OK, so these two checks also show that the
  // damaged rows exist and were read.
  EXPECT_NE(run.err.find("player_login_day"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("player_theme"), std::string::npos) << run.err;
}

// Pins the lower limit of --seconds: 0 is accepted, -1 gives exit code 2 and a single line.
TEST(CommandLine, SecondsZeroStartsUpAndExitsWhileANegativeTimeIsRefused) {
  TempDir dir;
  EXPECT_EQ(RunProgram("--headless --seconds 0" + DataDirArg(dir.path())).code, 0);
  EXPECT_TRUE(fs::exists(dir.path() / "settings.db"));  // the start-up ran: the record store is there
  const ProgramRun refused = RunProgram("--headless --seconds -1" + DataDirArg(dir.path()));
  EXPECT_EQ(refused.code, 2);
  EXPECT_EQ(Lines(refused.err), 1u) << refused.err;
}

}  // namespace
