#pragma once
// The part of a texture that hides whatever lies under it: a quad drawn opaque over it leaves
// nothing of what was drawn there before, so such earlier draws can be left out.
#include <SDL_render.h>

namespace engine {

// Texture coordinates (0..1 over the whole texture) of a box where bilinear filtering reads only
// texels of full alpha.
struct OpaqueBox {
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  bool empty = true;
};

// A large box of full alpha in the ARGB8888 `image`, placed at (x, y) in a texture of
// textureWidth x textureHeight: grown from the middle while each new row or column stays opaque.
OpaqueBox FindOpaque(const SDL_Surface* image, int x, int y, int textureWidth, int textureHeight);

// The screen rectangle, a pixel inside the box's own, that the quad (corners 0-1 and 3-2 along x,
// four corners of full alpha) covers with opaque pixels; false for quads of another shape or
// colour and when the box is empty.
bool OpaqueRect(const SDL_Vertex quad[4], const OpaqueBox& box, SDL_FRect& out);

}  // namespace engine
