/*
 * Takes the directory lock in the constructor and holds it through the open descriptor mFd until
 * destruction.
 */
#include "engine/platform/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

DataDirLock::DataDirLock(const std::filesystem::path& dir) {
  const std::filesystem::path file = dir / FILE_NAME;
  mFd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (mFd < 0) {
    // Saved because the second open overwrites errno, and the first failure is the one to report.
    const int error = errno;
    // A lock file that is there but not writable still locks.
    mFd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (mFd < 0) {
      mError = std::string("cannot create ") + file.string() + " (" + std::strerror(error) + ")";
      return;
    }
  }
  if (::flock(mFd, LOCK_EX | LOCK_NB) == 0) {
    mState = State::Locked;
    return;
  }
  mState = errno == EWOULDBLOCK ? State::HeldElsewhere : State::Failed;
  mError = std::string("cannot lock ") + file.string() + " (" + std::strerror(errno) + ")";
  ::close(mFd);
  // Keeps the destructor from closing the descriptor a second time.
  mFd = -1;
}

// Closing the descriptor releases the flock; the file itself stays for the next run.
DataDirLock::~DataDirLock() {
  if (mFd >= 0) ::close(mFd);
}

}  // namespace engine
