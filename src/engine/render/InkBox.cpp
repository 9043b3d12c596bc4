#include "engine/render/InkBox.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {
// Bilinear filtering reaches half a texel past the last visible texel's centre; the rest leaves
// room for the rasteriser's rounding (with 1.5 texels, pixels on the cut still changed by one level).
constexpr float kReach = 4.5f;
constexpr float kWorthIt = 0.9f;  // cut only when at most this share of the quad remains

SDL_FPoint Lerp(SDL_FPoint a, SDL_FPoint b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

bool Near(float a, float b) { return std::fabs(a - b) <= 1e-3f; }
bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The part [lo, hi] of 0..1 along a side whose texture coordinate runs from `from` to `to` that
// lies inside [ink0, ink1].
void Span(float from, float to, float ink0, float ink1, float& lo, float& hi) {
  const float a = (ink0 - from) / (to - from), b = (ink1 - from) / (to - from);
  lo = std::clamp(std::min(a, b), 0.f, 1.f);
  hi = std::clamp(std::max(a, b), 0.f, 1.f);
}
}  // namespace

InkBox FindInk(const SDL_Surface* image, int x, int y, int textureWidth, int textureHeight) {
  int left = image->w, top = image->h, right = -1, bottom = -1;
  for (int row = 0; row < image->h; ++row) {
    const auto* px =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(image->pixels) + row * image->pitch);
    for (int col = 0; col < image->w; ++col)
      if (px[col] >> 24) {
        left = std::min(left, col), right = std::max(right, col);
        top = std::min(top, row), bottom = std::max(bottom, row);
      }
  }
  InkBox ink;
  if (right < 0) {
    ink.empty = true;
    return ink;
  }
  const float w = static_cast<float>(textureWidth), h = static_cast<float>(textureHeight);
  ink.u0 = (static_cast<float>(x + left) - kReach) / w;
  ink.u1 = (static_cast<float>(x + right + 1) + kReach) / w;
  ink.v0 = (static_cast<float>(y + top) - kReach) / h;
  ink.v1 = (static_cast<float>(y + bottom + 1) + kReach) / h;
  return ink;
}

bool CutToInk(const SDL_Vertex q[4], const InkBox& ink, SDL_Vertex out[4]) {
  // Corners 0-1 and 3-2 run along u, 0-3 and 1-2 along v; a parallelogram with one colour.
  if (q[0].tex_coord.y != q[1].tex_coord.y || q[3].tex_coord.y != q[2].tex_coord.y ||
      q[0].tex_coord.x != q[3].tex_coord.x || q[1].tex_coord.x != q[2].tex_coord.x ||
      q[0].tex_coord.x == q[1].tex_coord.x || q[0].tex_coord.y == q[3].tex_coord.y)
    return false;
  if (!Near(q[0].position.x + q[2].position.x, q[1].position.x + q[3].position.x) ||
      !Near(q[0].position.y + q[2].position.y, q[1].position.y + q[3].position.y))
    return false;
  for (int i = 1; i < 4; ++i)
    if (!SameColor(q[i].color, q[0].color)) return false;
  float s0, s1, t0, t1;
  Span(q[0].tex_coord.x, q[1].tex_coord.x, ink.u0, ink.u1, s0, s1);
  Span(q[0].tex_coord.y, q[3].tex_coord.y, ink.v0, ink.v1, t0, t1);
  if ((s1 - s0) * (t1 - t0) > kWorthIt) return false;
  const SDL_FPoint du{q[1].position.x - q[0].position.x, q[1].position.y - q[0].position.y};
  const SDL_FPoint dv{q[3].position.x - q[0].position.x, q[3].position.y - q[0].position.y};
  const float st[4][2] = {{s0, t0}, {s1, t0}, {s1, t1}, {s0, t1}};
  for (int i = 0; i < 4; ++i) {
    const float s = st[i][0], t = st[i][1];
    out[i].position = {q[0].position.x + du.x * s + dv.x * t, q[0].position.y + du.y * s + dv.y * t};
    out[i].color = q[0].color;
    out[i].tex_coord = {Lerp(q[0].tex_coord, q[1].tex_coord, s).x, Lerp(q[0].tex_coord, q[3].tex_coord, t).y};
  }
  return true;
}

}  // namespace engine
