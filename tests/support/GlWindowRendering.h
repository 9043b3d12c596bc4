#pragma once
// Drawing tests on a window renderer of the offscreen video driver: SDL's OpenGL renderer where the
// machine has one (it filters textures as a window does; the software renderer takes the nearest
// texel). Tests are skipped without it. The rasteriser runs on the test's thread.
#include <SDL.h>
#if defined(__SANITIZE_ADDRESS__)
#define GL_WINDOW_TEST_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GL_WINDOW_TEST_LEAK_CHECKED 1
#endif
#endif
#if defined(GL_WINDOW_TEST_LEAK_CHECKED)
#include <sanitizer/lsan_interface.h>
#endif
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/render/Font.h"
#include "engine/render/SdlRenderer.h"

namespace testsupport {

// The GL driver keeps allocations of its own until the process ends (also from compiling its
// shaders at the first draws), and is unloaded before the leak check could name it: the leak check
// is off while a test's driver is in use. Memory errors are still checked.
struct DriverAllocations {
#if defined(GL_WINDOW_TEST_LEAK_CHECKED)
  __lsan::ScopedDisabler off;
#endif
};

class GlWindowRendering : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("LP_NUM_THREADS", "0", 0);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no offscreen video: " << SDL_GetError();
    mWindow = SDL_CreateWindow("test", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    if (mWindow) mRenderer = engine::SdlRenderer::ForWindow(mWindow);
    SDL_RendererInfo info{};
    if (!mRenderer || SDL_GetRendererInfo(mRenderer->sdlRenderer(), &info) != 0 ||
        (info.flags & SDL_RENDERER_SOFTWARE))
      GTEST_SKIP() << "no accelerated renderer";
  }
  void TearDown() override {
    mRenderer.reset();
    engine::Font::CloseAll();
    if (mWindow) SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  static constexpr int kWidth = 320, kHeight = 200;
  [[maybe_unused]] DriverAllocations mDriverAllocations;  // first: it outlives the driver
  SDL_Window* mWindow = nullptr;
  std::unique_ptr<engine::SdlRenderer> mRenderer;
};

}  // namespace testsupport
