#pragma once
// Faults that need another process: a forked child that runs a body and exits with its result,
// optionally as an unprivileged user (file permissions do not bind root), one that holds
// something (a lock) until it is killed, or one killed once it reaches a point. The parent waits
// for a child at most kChildTimeLimit and then kills it, so a child that stalls never hangs a
// test; each side of a pipe closes the end it does not use, so a child that dies is seen at once.
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Exit code of a child that could not set itself up (no unprivileged user, no mount rights).
constexpr int kChildSkipped = 77;
constexpr std::chrono::seconds kChildTimeLimit{60};

// Runs `body` in a forked child and returns its exit code, or -1 if it did not exit normally
// (killed after the time limit included).
// `unprivileged`: a child running as root first switches to the user nobody (kChildSkipped when it
// cannot); `dir` is then handed to that user.
int RunInChild(const std::function<int()>& body, bool unprivileged = false,
               const std::filesystem::path& dir = {});

// A child that runs `setUp` and then waits until it is killed; the constructor returns once
// setUp has finished. setUp returns false when it failed (the child then exits).
class HoldingChild {
 public:
  explicit HoldingChild(const std::function<bool()>& setUp);
  ~HoldingChild();  // kills the child if it still runs
  bool ready() const { return mReady; }
  // SIGKILL, as a crash would end it.
  void Kill();

 private:
  pid_t mPid = -1;
  bool mReady = false;
};

// A test run again in a fresh copy of the test program, to be killed at a point it reaches. A
// fresh program holds none of the parent's threads or locks, which a plain fork of a threaded
// process copies (a child that then takes one stalls). The parent names the child test
// ("Suite.Name") and hands it one argument; the child test begins with
//   const char* arg = testsupport::ChildArgument();
//   if (!arg) GTEST_SKIP() << "runs as a child process only";
// and calls testsupport::ChildReached() at the point of interest. If it ends first, its exit
// closes the pipe and the parent's wait returns at once.
class ChildTest {
 public:
  ChildTest(const std::string& testName, const std::string& argument);
  ~ChildTest();  // kills the child if it still runs
  ChildTest(const ChildTest&) = delete;
  ChildTest& operator=(const ChildTest&) = delete;

  bool started() const { return mPid > 0; }
  // True once the child has called ChildReached; false when it ended first or the time ran out.
  bool WaitReached(std::chrono::milliseconds timeout = kChildTimeLimit);
  // SIGKILL (if still running) and reap; the wait status.
  int Kill();

 private:
  pid_t mPid = -1;
  int mReadEnd = -1;
  int mStatus = 0;
};

// In a child test: its argument; null in any other run.
const char* ChildArgument();
// In a child test: tells the parent the point is reached.
void ChildReached();

// In a forked child: mounts a tmpfs of `bytes` over `dir` in a mount namespace of its own, so
// nothing outside the child sees it. False where the machine allows no such mount.
bool MountTinyFilesystem(const std::filesystem::path& dir, size_t bytes);

// Starts the game program built with the tests (BRICKFALL_BINARY) with `args`, its standard output
// and error going nowhere; `env` is set in the child on top of the test's own. Returns its pid, or
// -1 when it could not fork. The caller waits for it.
pid_t StartQuietGame(const std::vector<std::string>& args,
                     const std::vector<std::pair<std::string, std::string>>& env = {});

// In a HoldingChild's set-up: opens the SQLite file and keeps it locked exclusively, as another
// program might. False when it could not.
bool LockSqliteFileExclusively(const std::filesystem::path& file);

// A fresh directory under the system's temporary directory, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return mPath; }

 private:
  std::filesystem::path mPath;
};

}  // namespace testsupport
