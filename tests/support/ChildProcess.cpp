/*
 * Runs parts of a test in other processes, for what a test cannot do to itself: give up root, hold
 * something until it is killed, or die halfway. RunInChild and HoldingChild go on inside a plain
 * fork, while ChildTest and StartQuietGame load a program in place of it. HoldingChild and
 * ChildTest learn over a pipe that their child has reached a point, and wait for it only up to a
 * time limit. The lock and the small file system last as long as the process that sets them up, so
 * they belong in a child.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace testsupport {
namespace fs = std::filesystem;
namespace {
constexpr uid_t kNobody = 65534;

// The child's wait status once it ends; after the time limit it is killed first.
int WaitStatus(pid_t pid) {
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + kChildTimeLimit;
  for (;;) {
    const pid_t got = waitpid(pid, &status, WNOHANG);
    if (got == pid) return status;
    if (got < 0) return -1;
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return status;
    }
    usleep(2000);
  }
}

// -1 stands for a failed wait and for any child that ended by a signal, including one killed at
// the time limit.
int Wait(pid_t pid) {
  const int status = WaitStatus(pid);
  return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// True when one byte arrives on `fd` within `timeout`; false at its end (the writer closed it).
bool ReadByte(int fd, std::chrono::milliseconds timeout) {
  pollfd p{fd, POLLIN, 0};
  if (poll(&p, 1, static_cast<int>(timeout.count())) != 1) return false;
  char byte = 0;
  return read(fd, &byte, 1) == 1;
}
}  // namespace

int RunInChild(const std::function<int()>& body, bool unprivileged, const fs::path& dir) {
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    if (unprivileged && geteuid() == 0) {
      if (!dir.empty() && chown(dir.c_str(), kNobody, kNobody) != 0) _exit(kChildSkipped);
      // Groups first and the user last: after setuid the process may no longer change its groups.
      if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(kChildSkipped);
    }
    // _exit skips the exit handlers and buffers copied from the parent. Only the low eight bits
    // arrive, so 256 would read as 0.
    _exit(body());
  }
  return Wait(pid);
}

HoldingChild::HoldingChild(const std::function<bool()>& setUp) {
  int ready[2];
  if (pipe(ready) != 0) return;
  mPid = fork();
  if (mPid == 0) {
    close(ready[0]);
    if (!setUp()) _exit(1);
    (void)!write(ready[1], "x", 1);
    for (;;) pause();
  }
  // While the parent held its own write end, the pipe would never report its end, and a child that
  // failed in setUp would be waited for until the time limit.
  close(ready[1]);
  mReady = mPid > 0 && ReadByte(ready[0], kChildTimeLimit);
  close(ready[0]);
}

HoldingChild::~HoldingChild() { Kill(); }

void HoldingChild::Kill() {
  // Also ends a second call, since mPid is -1 after the first. That value must not reach kill,
  // where -1 means every process the caller may signal.
  if (mPid <= 0) return;
  kill(mPid, SIGKILL);
  Wait(mPid);
  mPid = -1;
}

namespace {
constexpr const char* kChildArgVar = "BRICKFALL_CHILD_TEST_ARG";
constexpr int kReachedFd = 3;
}  // namespace

ChildTest::ChildTest(const std::string& testName, const std::string& argument) {
  // Everything the child needs is made before the fork: between fork and exec only plain system
  // calls are safe in a copy of a threaded process.
  const std::string filter = "--gtest_filter=" + testName;
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.push_back(std::string(kChildArgVar) + "=" + argument);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<char*> argv{const_cast<char*>(self.c_str()), const_cast<char*>(filter.c_str()), nullptr};
  const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);

  int ends[2];
  if (quiet < 0 || pipe(ends) != 0) {
    if (quiet >= 0) close(quiet);
    return;
  }
  mPid = fork();
  if (mPid == 0) {
    close(ends[0]);
    if (dup2(ends[1], kReachedFd) < 0) _exit(126);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(quiet);
  close(ends[1]);
  if (mPid > 0)
    mReadEnd = ends[0];
  else
    close(ends[0]);
}

ChildTest::~ChildTest() {
  Kill();
  if (mReadEnd >= 0) close(mReadEnd);
}

bool ChildTest::WaitReached(std::chrono::milliseconds timeout) {
  return mReadEnd >= 0 && ReadByte(mReadEnd, timeout);
}

int ChildTest::Kill() {
  if (mPid <= 0) return mStatus;
  kill(mPid, SIGKILL);
  waitpid(mPid, &mStatus, 0);
  mPid = -1;
  return mStatus;
}

const char* ChildArgument() { return std::getenv(kChildArgVar); }

void ChildReached() { (void)!write(kReachedFd, "x", 1); }

namespace {
bool WriteProcFile(const char* path, const std::string& text) {
  FILE* f = std::fopen(path, "w");
  if (!f) return false;
  const bool ok = std::fputs(text.c_str(), f) >= 0;
  return std::fclose(f) == 0 && ok;
}
}  // namespace

pid_t StartQuietGame(const std::vector<std::string>& args,
                     const std::vector<std::pair<std::string, std::string>>& env) {
  std::vector<std::string> words{BRICKFALL_BINARY};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  // The caller must end and reap this process. A failed start shows only as exit code 127, and a
  // failed fork as -1.
  const pid_t pid = fork();
  if (pid == 0) {
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) _exit(127);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

bool LockSqliteFileExclusively(const fs::path& file) {
  sqlite3* db = nullptr;
  // In exclusive locking mode SQLite keeps the lock after COMMIT, and the connection stays open,
  // so the lock lasts until the process ends.
  return sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
         sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;", nullptr, nullptr,
                      nullptr) == SQLITE_OK;
}

bool MountTinyFilesystem(const fs::path& dir, size_t bytes) {
  const uid_t uid = geteuid();
  const gid_t gid = getegid();
  if (unshare(uid == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
  if (uid != 0) {
    // Root inside the new user namespace only, so that the mount is allowed.
    WriteProcFile("/proc/self/setgroups", "deny");
    // Each line maps id 0 inside to the caller's own id outside, for one id. setgroups must be
    // denied before an ordinary user may write gid_map.
    if (!WriteProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !WriteProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
      return false;
  }
  // Keeps the mount below from spreading to the namespace the process came from.
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  const std::string options = "size=" + std::to_string(bytes);
  return mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

TempDir::TempDir() {
  std::random_device rd;
  mPath = fs::temp_directory_path() /
          ("brickfall-child-" + std::to_string(getpid()) + "-" + std::to_string(rd()));
  fs::create_directories(mPath);
}

TempDir::~TempDir() {
  // Errors go to a code here, as an exception leaving a destructor would end the program.
  std::error_code ec;
  // Give write permission back wherever a test took it away, then remove.
  for (auto it = fs::recursive_directory_iterator(mPath, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    chmod(it->path().c_str(), 0755);
  chmod(mPath.c_str(), 0755);
  fs::remove_all(mPath, ec);
}

}  // namespace testsupport
