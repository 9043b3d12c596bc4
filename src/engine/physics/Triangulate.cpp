/*
 * Tests outlines for convexity and cuts them into triangles by clipping ears. Triangulate first
 * brings the outline to counter-clockwise order, which the sign tests of Cross and InTriangle rely
 * on, then drops flat corners. Each later round removes one corner, with or without a triangle, so
 * the loop ends.
 */
#include "engine/physics/Triangulate.h"

#include <algorithm>

namespace engine::geometry {
namespace {
// Positive for a left turn from o over a to b: (0,0), (1,0), (1,1) gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Needs a, b, c counter-clockwise. Points on the border count as inside, so an ear that touches
// another corner is not clipped.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}
}  // namespace

float SignedArea2(std::span<const Vec2> outline) {
  float sum = 0;
  for (size_t i = 0, n = outline.size(); i < n; ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % n];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum;
}

bool IsConvex(std::span<const Vec2> outline) {
  const size_t n = outline.size();
  if (n < 3) return false;
  int sign = 0;
  for (size_t i = 0; i < n; ++i) {
    const float c = Cross(outline[i], outline[(i + 1) % n], outline[(i + 2) % n]);
    // Flat corners do not decide the turn; an outline with nothing but flat corners leaves sign at
    // 0 and is not convex.
    if (c == 0) continue;
    const int s = c > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return sign != 0;
}

std::vector<Triangle> Triangulate(std::vector<Vec2> outline) {
  std::vector<Triangle> out;
  if (SignedArea2(outline) < 0) std::reverse(outline.begin(), outline.end());
  // Flat corners add nothing and would hide ears.
  for (size_t i = 0; outline.size() >= 3 && i < outline.size();) {
    const size_t n = outline.size();
    if (Cross(outline[(i + n - 1) % n], outline[i], outline[(i + 1) % n]) == 0)
      outline.erase(outline.begin() + static_cast<long>(i));
    else
      ++i;
  }
  while (outline.size() >= 3) {
    const size_t n = outline.size();
    bool clipped = false;
    // A square clips corner 0 as {p3, p0, p1}, then the remaining p1, p2, p3: n corners give n - 2
    // triangles.
    for (size_t i = 0; i < n && !clipped; ++i) {
      const Vec2 a = outline[(i + n - 1) % n], b = outline[i], c = outline[(i + 1) % n];
      if (Cross(a, b, c) <= 0) continue;  // reflex or flat corner
      bool empty = true;
      for (size_t j = 0; j < n && empty; ++j) {
        if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
        empty = !InTriangle(outline[j], a, b, c);
      }
      if (!empty) continue;
      out.push_back({a, b, c});
      outline.erase(outline.begin() + static_cast<long>(i));
      clipped = true;
    }
    if (clipped) continue;
    // No ear: the outline crosses itself; drop a corner and go on.
    outline.erase(outline.begin());
  }
  return out;
}

}  // namespace engine::geometry
