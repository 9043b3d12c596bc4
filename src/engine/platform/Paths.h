#pragma once
// The persistent data directory: --data-dir, else $XDG_DATA_HOME/brickfall, else
// ~/.local/share/brickfall. Created on first use.
#include <filesystem>
#include <string>

namespace engine::Paths {

// A copy: the directory may be set again (tests do) while another thread holds it.
std::filesystem::path PersistentDataPath();
void SetPersistentDataPath(std::filesystem::path dir);
bool FileExists(const std::filesystem::path& file);

}  // namespace engine::Paths
