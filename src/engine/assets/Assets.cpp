/*
 * Resolves asset paths against one root folder, which Locate picks on first use and SetRoot can
 * replace; Find tries extensions there and ReadText loads the match.
 */
#include "engine/assets/Assets.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace engine::Assets {
namespace fs = std::filesystem;
namespace {
fs::path Locate() {
  // A non-empty value is taken without checking that the folder exists.
  if (const char* env = std::getenv("BRICKFALL_ASSETS"); env && *env) return env;
  std::error_code ec;
  // With an error code, a failed read throws nothing and falls through to the built-in folder.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (const fs::path& p : {exe.parent_path() / "assets", exe.parent_path() / "../share/brickfall/assets"})
      if (fs::is_directory(p, ec)) return p;
  }
  return BRICKFALL_ASSET_DIR;
}

fs::path& RootStorage() {
  static fs::path root = Locate();
  return root;
}
}  // namespace

const fs::path& Root() { return RootStorage(); }
void SetRoot(fs::path root) { RootStorage() = std::move(root); }

std::optional<fs::path> Find(std::string_view path, const std::vector<std::string>& extensions) {
  std::error_code ec;
  for (const auto& ext : extensions) {
    fs::path p = Root() / (std::string(path) + ext);
    if (fs::is_regular_file(p, ec)) return p;
  }
  return std::nullopt;
}

std::optional<std::string> ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::optional<std::string> ReadText(std::string_view path) {
  // The empty extension comes first, so data/a tries data/a, data/a.json, then data/a.txt.
  auto found = Find(path, {"", ".json", ".txt"});
  return found ? ReadFile(*found) : std::nullopt;
}

}  // namespace engine::Assets
