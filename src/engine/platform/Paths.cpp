#include "engine/platform/Paths.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace engine::Paths {
namespace fs = std::filesystem;
namespace {
fs::path DefaultDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "brickfall";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/brickfall";
  return fs::current_path() / "brickfall-data";
}

fs::path& Dir() {
  static fs::path dir;
  return dir;
}
}  // namespace

const fs::path& PersistentDataPath() {
  fs::path& dir = Dir();
  if (dir.empty()) SetPersistentDataPath(DefaultDir());
  return dir;
}

void SetPersistentDataPath(fs::path dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) Log::Error(Cat("cannot create data directory ", dir.string(), ": ", ec.message()));
  Dir() = std::move(dir);
}

bool FileExists(const fs::path& file) {
  std::error_code ec;
  return fs::is_regular_file(file, ec);
}

}  // namespace engine::Paths
