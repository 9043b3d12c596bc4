/*
 * Draws a polyline as one flat-coloured ribbon mesh. Each position becomes a pair of vertices,
 * half the local width to either side, and each pair after the first is joined to the one before
 * it by two triangles. Positions go to output pixels before the width is applied, so the object's
 * scale moves the points but does not thicken the line.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

void LineRenderer::SetPosition(int index, Vec3 position) {
  if (index >= 0 && index < positionCount()) mPositions[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? mPositions[static_cast<size_t>(index)] : Vec3{};
}

void LineRenderer::Draw(DrawContext& context) {
  const int n = positionCount();
  if (n < 2 || (startColor.a <= 0 && endColor.a <= 0)) return;
  const float ppu = View::PixelsPerUnit(context.screen);
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  vertices.reserve(static_cast<size_t>(n) * 2);
  for (int i = 0; i < n; ++i) {
    auto world = [&](int k) {
      return useWorldSpace ? mPositions[k] : transform().TransformPoint(mPositions[k]);
    };
    const Vec2 here = context.WorldToPixel(world(i));
    // Previous to next position, clamped at the ends, so both segments at a corner share one pair
    // of vertices.
    const Vec2 along =
        context.WorldToPixel(world(std::min(i + 1, n - 1))) - context.WorldToPixel(world(std::max(i - 1, 0)));
    const float length = along.Length();
    const float t = static_cast<float>(i) / static_cast<float>(n - 1);
    const float half = Lerp(startWidth, endWidth, t) * 0.5f * ppu;
    // Coinciding neighbours give no direction; the width then runs along y instead of dividing by
    // zero.
    const Vec2 normal = length > 0 ? Vec2{-along.y / length, along.x / length} * half : Vec2{0, half};
    const Color c = Lerp(startColor, endColor, t);
    vertices.push_back({here + normal, c, {t, 0}});
    vertices.push_back({here - normal, c, {t, 1}});
    if (i > 0) {
      const int a = 2 * (i - 1);
      // For i = 1 this gives triangles 0-1-2 and 2-1-3.
      indices.insert(indices.end(), {a, a + 1, a + 2, a + 2, a + 1, a + 3});
    }
  }
  context.renderer.DrawTriangles(nullptr, {}, vertices.data(), static_cast<int>(vertices.size()),
                                 indices.data(), static_cast<int>(indices.size()));
}

}  // namespace engine
