/*
 * Builds the quad and outlined-text helpers on the virtual DrawTriangles and DrawGlyphs, so a back
 * end that supplies those two gets both. A back end may replace the outlined text with something
 * cheaper.
 */
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

void Renderer::DrawQuad(const Sprite* sprite, Vec2 drawnSize, const Vec2 corners[4], Color color, Vec2 uvMin,
                        Vec2 uvMax) {
  const Vertex v[4] = {
      {corners[0], color, {uvMin.x, uvMin.y}},
      {corners[1], color, {uvMax.x, uvMin.y}},
      {corners[2], color, {uvMax.x, uvMax.y}},
      {corners[3], color, {uvMin.x, uvMax.y}},
  };
  static const int kIndices[6] = {0, 1, 2, 2, 3, 0};
  DrawTriangles(sprite, drawnSize, v, 4, kIndices, 6);
}

void Renderer::DrawOutlinedGlyphs(const GlyphQuad* glyphs, int count, int pixelSize, Color color,
                                  Color outline, float offset) {
  // A copy whose corners are rewritten for each direction from the unshifted originals, so offsets
  // do not add up.
  std::vector<GlyphQuad> shifted(glyphs, glyphs + count);
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) {
      if (dx == 0 && dy == 0) continue;
      // 0.7071 along both axes puts a diagonal copy as far away as a straight one.
      const float scale = dx != 0 && dy != 0 ? kOutlineDiagonal : 1.f;
      const Vec2 by{static_cast<float>(dx) * offset * scale, static_cast<float>(dy) * offset * scale};
      for (int g = 0; g < count; ++g)
        for (int k = 0; k < 4; ++k) shifted[g].corners[k] = glyphs[g].corners[k] + by;
      DrawGlyphs(shifted.data(), count, pixelSize, outline);
    }
  DrawGlyphs(glyphs, count, pixelSize, color);
}

}  // namespace engine
