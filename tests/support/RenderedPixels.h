#pragma once
// Drawing tests on SDL's software renderer: the fixture they share, and what a test renderer has
// drawn so far, read back as ARGB pixels, row by row.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/SdlRenderer.h"

namespace testsupport {

using Pixels = std::vector<uint32_t>;

inline Pixels ReadPixels(engine::SdlRenderer& renderer) {
  renderer.Flush();
  Pixels out(static_cast<size_t>(renderer.width()) * static_cast<size_t>(renderer.height()));
  SDL_RenderReadPixels(renderer.sdlRenderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(),
                       renderer.width() * 4);
  return out;
}

class SoftwareRendering : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0); }
  void TearDown() override {
    engine::Font::CloseAll();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }
};

}  // namespace testsupport
