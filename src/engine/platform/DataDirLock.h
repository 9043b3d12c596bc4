#pragma once
// An exclusive lock on a data directory for as long as the object lives: one running copy of the
// game per directory. It is an flock on a file in the directory, so it goes with the process,
// a crash included, and is never inherited by programs the game starts.
#include <filesystem>
#include <string>

namespace engine {

class DataDirLock {
 public:
  static constexpr const char* FILE_NAME = "brickfall.lock";
  enum class State { Locked, HeldElsewhere, Failed };

  // Tries once, without waiting.
  explicit DataDirLock(const std::filesystem::path& dir);
  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

  State state() const { return mState; }
  // Why the lock could not be taken, when Failed.
  const std::string& error() const { return mError; }

 private:
  int mFd = -1;
  State mState = State::Failed;
  std::string mError;
};

}  // namespace engine
