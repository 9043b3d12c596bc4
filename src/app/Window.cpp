/*
 * Runs the game in an SDL window until it is closed, stopped or out of time, and can also draw one
 * picture without a window. Each pass of the loop reads the waiting events, advances the scene by
 * the measured time, draws, presents and sleeps off the rest of the frame. Event mapping and the
 * input layer work from the same measured size, so both are renewed together when the window
 * changes size.
 */
#include "app/Window.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>

#include "app/DebugOverlay.h"
#include "app/SdlInput.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Drawable.h"
#include "engine/render/Font.h"
#include "engine/render/SdlRenderer.h"

namespace app {
namespace {
constexpr int kDefaultWidth = 540, kDefaultHeight = 960;
constexpr double kLongestFrame = 0.25;  // after a stall, the game does not leap further

// Both sizes are needed: on a high-density display a 540 by 960 window can have 1080 by 1920
// pixels.
ScreenMapping Measure(SDL_Window* window, const engine::SdlRenderer& renderer) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  return {{static_cast<float>(w), static_cast<float>(h)},
          {static_cast<float>(renderer.width()), static_cast<float>(renderer.height())}};
}

// The game goes to the background: what it saved so far reaches the disk now.
bool IsPause(const SDL_Event& e) {
  if (e.type == SDL_APP_WILLENTERBACKGROUND) return true;
  return e.type == SDL_WINDOWEVENT &&
         (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST);
}

// Closes what SDL opened, in order, on every way out.
struct SdlSession {
  SDL_Window* window = nullptr;
  std::unique_ptr<engine::SdlRenderer> renderer;
  std::unique_ptr<DebugOverlay> overlay;
  ~SdlSession() {
    // Reverse order of making: the overlay was built on the window and the renderer, the renderer
    // on the window. The explicit resets matter, because members are destroyed only after this
    // body, when the window would already be gone.
    overlay.reset();
    renderer.reset();
    engine::Font::CloseAll();
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
};
}  // namespace

int RunWindow(engine::Scene& scene, const WindowRun& run, const volatile std::sig_atomic_t& stop) {
  // Touches arrive as touches and the mouse as the pointer, never one disguised as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Ctrl+C goes to our handler, which flushes
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "brickfall: cannot open a window: " << SDL_GetError() << " (run with --headless)\n";
    return 1;
  }
  // Declared only after the init succeeded, so that the destructor's quit has an init to match.
  SdlSession sdl;
  sdl.window = SDL_CreateWindow("Brickfall", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kDefaultWidth,
                                kDefaultHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (sdl.window) sdl.renderer = engine::SdlRenderer::ForWindow(sdl.window);
  // Without a window the renderer stays null too, so this one check covers both failures.
  if (!sdl.renderer) {
    std::cerr << "brickfall: cannot open a window: " << SDL_GetError() << "\n";
    return 1;
  }
  SDL_SetWindowMinimumSize(sdl.window, 180, 320);
  if (run.debug) sdl.overlay = std::make_unique<DebugOverlay>(sdl.window, sdl.renderer->sdlRenderer());
  ScreenMapping screen = Measure(sdl.window, *sdl.renderer);
  engine::Input::SetScreenSize(static_cast<int>(screen.outputSize.x), static_cast<int>(screen.outputSize.y));

  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  bool quit = false;
  // The small margin keeps a rounding error in the summed time from adding a frame. With 0 seconds
  // the limit is just below 0, so a clock at 0 runs no frame at all.
  while (!quit && !stop && engine::Time::unscaledTime < run.seconds - 1e-9) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) quit = true;
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        // Measured at once, so that events queued behind this one are already mapped with the new
        // size.
        screen = Measure(sdl.window, *sdl.renderer);
        engine::Input::SetScreenSize(static_cast<int>(screen.outputSize.x),
                                     static_cast<int>(screen.outputSize.y));
      }
      // Comes before the overlay's turn, since an event the overlay takes skips the rest of this
      // pass.
      if (IsPause(e))
        if (auto* store = engine::SettingsStore::Current()) store->Flush();
      if (sdl.overlay && sdl.overlay->HandleEvent(e)) continue;
      FeedSdlEvent(e, screen);
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    // Ticks divided by ticks per second give seconds. A stall of 2 s counts as 0.25 s, and the
    // other 1.75 s are dropped because last still moves up to now.
    const double elapsed = std::min(static_cast<double>(now - last) / frequency, kLongestFrame);
    last = now;
    scene.Frame(static_cast<float>(elapsed));
    engine::DrawScene(scene, *sdl.renderer);
    if (sdl.overlay) {
      sdl.renderer->Flush();
      sdl.overlay->Draw();
    }
    sdl.renderer->Present();

    const double frameBudget = 1.0 / std::max(1, engine::Time::targetFrameRate);
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
    // At 60 frames per second the budget is about 16.67 ms; after 5 ms of work the 11.67 ms left
    // are cut to a delay of 11.
    if (spent < frameBudget) SDL_Delay(static_cast<Uint32>((frameBudget - spent) * 1000));
  }
  if (!run.screenshot.empty()) {
    // Drawn again because SDL does not keep the back buffer's content after a present. This
    // picture leaves out the overlay, and exists even when no frame ran.
    engine::DrawScene(scene, *sdl.renderer);
    if (!sdl.renderer->SaveScreenshot(run.screenshot)) {
      std::cerr << "brickfall: cannot write the screenshot " << run.screenshot << "\n";
      return 1;
    }
  }
  return 0;
}

bool DrawOffscreenScreenshot(engine::Scene& scene, const std::string& file) {
  auto renderer =
      engine::SdlRenderer::ForSurface(engine::Input::screenWidth(), engine::Input::screenHeight());
  if (!renderer) return false;
  engine::DrawScene(scene, *renderer);
  const bool ok = renderer->SaveScreenshot(file);
  renderer.reset();
  engine::Font::CloseAll();
  return ok;
}

}  // namespace app
