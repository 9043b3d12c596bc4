/*
 * Chooses, creates and remembers the data directory behind a mutex, working out the default only
 * when none has been set.
 */
#include "engine/platform/Paths.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/core/Log.h"

namespace engine::Paths {
namespace fs = std::filesystem;
namespace {
fs::path DefaultDir() {
  // A variable that is set but empty counts as unset.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "brickfall";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/brickfall";
  return fs::current_path() / "brickfall-data";
}

std::mutex gDirLock;
fs::path gDir;
}  // namespace

fs::path PersistentDataPath() {
  {
    std::lock_guard lock(gDirLock);
    if (!gDir.empty()) return gDir;
  }
  // Called with gDirLock released: the setter locks it again, and std::mutex is not recursive.
  SetPersistentDataPath(DefaultDir());
  std::lock_guard lock(gDirLock);
  return gDir;
}

void SetPersistentDataPath(fs::path dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  // Only logged: the path is kept even when it could not be created.
  if (ec) Log::Error(Cat("cannot create data directory ", dir.string(), ": ", ec.message()));
  std::lock_guard lock(gDirLock);
  gDir = std::move(dir);
}

bool FileExists(const fs::path& file) {
  // Errors give false instead of throwing, and so does a directory.
  std::error_code ec;
  return fs::is_regular_file(file, ec);
}

}  // namespace engine::Paths
