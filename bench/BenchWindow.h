#pragma once
// A window drawn by the game's SDL back end, for the benchmarks that draw: opened at
// construction (the benchmark is skipped when there is no video driver or renderer, as without
// a display) and labelled with the video driver and renderer used; closed with everything it
// opened.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/render/Font.h"
#include "engine/render/SdlRenderer.h"

namespace bench {

struct BenchWindow {
  SDL_Window* window = nullptr;
  std::unique_ptr<engine::SdlRenderer> renderer;  // null when there is none

  BenchWindow(benchmark::State& state, int width, int height, Uint32 subsystems, Uint32 windowFlags)
      : mSubsystems(subsystems) {
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    if (SDL_InitSubSystem(subsystems) != 0) {
      state.SkipWithError("no video driver (run under xvfb-run)");
      mSubsystems = 0;
      return;
    }
    window = SDL_CreateWindow("bench", 0, 0, width, height, windowFlags);
    if (window) renderer = engine::SdlRenderer::ForWindow(window);
    if (!renderer) {
      state.SkipWithError("no window renderer");
      return;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(SDL_GetRenderer(window), &info);
    state.SetLabel(std::string(SDL_GetCurrentVideoDriver()) + "/" + info.name);
  }
  ~BenchWindow() {
    renderer.reset();
    engine::Font::CloseAll();
    if (window) SDL_DestroyWindow(window);
    if (mSubsystems) SDL_QuitSubSystem(mSubsystems);
  }
  BenchWindow(const BenchWindow&) = delete;
  BenchWindow& operator=(const BenchWindow&) = delete;

 private:
  Uint32 mSubsystems;
};

}  // namespace bench
