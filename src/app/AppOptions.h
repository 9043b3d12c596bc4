#pragma once
// What the command line asks of the program.
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct AppOptions {
  bool headless = false;
  std::optional<double> seconds;  // game seconds to run, then exit
  std::string screenshot;         // PNG of the last frame
  std::string dataDir;
  std::optional<uint32_t> seed;
  bool printSave = false;
  bool autoplay = false;
  bool demo = false;
  bool debug = false;
  std::optional<int> reportDays;  // --report N
  std::string reportDir;
};

// Runs the program; returns its exit code.
int RunApp(const AppOptions& options);

}  // namespace app
