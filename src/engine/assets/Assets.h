#pragma once
// Packaged files under the assets folder, found by path without extension.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Assets {

// The assets folder: BRICKFALL_ASSETS in the environment, else next to the program
// (<exe dir>/assets or <exe dir>/../share/brickfall/assets), else the source tree's.
const std::filesystem::path& Root();
void SetRoot(std::filesystem::path root);

// The first of path + each extension that exists under the root ("images/default/ball", {".svg", ".png"}).
std::optional<std::filesystem::path> Find(std::string_view path, const std::vector<std::string>& extensions);
// The whole file as text; nullopt when missing. `path` may carry its extension or not (".json", ".txt").
std::optional<std::string> ReadText(std::string_view path);

// Reads any file fully; nullopt when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace engine::Assets
