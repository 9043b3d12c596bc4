#pragma once
// What a test renderer has drawn so far, read back as ARGB pixels, row by row.
#include <SDL.h>

#include <cstdint>
#include <vector>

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

}  // namespace testsupport
