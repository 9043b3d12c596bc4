#pragma once
// The desktop window loop: a resizable portrait window, SDL events into the input layer, frames
// at the target rate with the real elapsed time, drawing after each frame.
#include <csignal>
#include <string>

namespace engine {
class Scene;
}

namespace app {

struct WindowRun {
  double seconds = 1e300;  // game (unscaled) seconds to run
  std::string screenshot;  // PNG of the last frame, when set
  bool debug = false;      // the developer overlay on F1
};

// Returns the exit code: 0 after closing, a stop request or the time limit; 1 when no window or
// renderer can be made, or the screenshot cannot be written.
int RunWindow(engine::Scene& scene, const WindowRun& run, const volatile std::sig_atomic_t& stop);

// Draws the scene once into an off-screen software surface of the input layer's screen size and
// writes it as PNG (headless screenshots). False with a log line when it cannot.
bool DrawOffscreenScreenshot(engine::Scene& scene, const std::string& file);

}  // namespace app
