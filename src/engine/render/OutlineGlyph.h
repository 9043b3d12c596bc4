#pragma once
// A glyph's outline as one image: the eight offset copies that an outline is made of, combined
// once when the glyph is rasterised, so that drawing it takes one quad instead of eight.
#include <SDL_surface.h>

namespace engine {

// How many texels the outline image is larger than the glyph on each side, for copies offset by
// dx and dy texels (and filtering).
int OutlinePad(float dx, float dy);

// The eight copies of the ARGB8888 `glyph` (its alpha only), offset by (±dx, 0), (0, ±dy) and
// (±kOutlineDiagonal dx, ±kOutlineDiagonal dy) texels, each sampled bilinearly as the texture
// filter does and blended over the others at `alpha`: the image's alpha is 1 - prod(1 - alpha a_i),
// its colour white. OutlinePad texels wider on each side, with `fine` x `fine` texels for each of
// the glyph's texels; null when SDL cannot make a surface.
SDL_Surface* ComposeOutline(const SDL_Surface* glyph, float dx, float dy, float alpha, int fine);

}  // namespace engine
