#pragma once
// The part of a texture that holds anything visible, and quads cut down to it: a glyph's cell or a
// sprite's transparent margin costs the rasteriser as much as its visible pixels.
#include <SDL_render.h>

namespace engine {

// Texture coordinates (0..1 over the whole texture) of the box around the texels with alpha above
// zero, widened so that bilinear filtering outside it reads only transparent texels.
struct InkBox {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  bool empty = false;  // nothing visible at all
};

// The ink of the ARGB8888 `image`, placed at (x, y) in a texture of textureWidth x textureHeight.
InkBox FindInk(const SDL_Surface* image, int x, int y, int textureWidth, int textureHeight);

// A quad (four corners in order, texture coordinates along its sides, one colour) cut down to the
// part that can show ink; the pixels it leaves out would have been drawn fully transparent. Returns
// false, leaving `out` alone, for quads of another shape and when cutting saves little.
bool CutToInk(const SDL_Vertex quad[4], const InkBox& ink, SDL_Vertex out[4]);

}  // namespace engine
