#include "engine/render/OpaqueBox.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {
// Keeps the rasteriser's rounding at the rectangle's edges out of what is taken as hidden.
constexpr float kMarginPixels = 1;

bool Opaque(const SDL_Surface* image, int col, int row) {
  const auto* px =
      reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(image->pixels) + row * image->pitch);
  return (px[col] >> 24) == 0xFF;
}

bool RowOpaque(const SDL_Surface* image, int row, int left, int right) {
  for (int col = left; col < right; ++col)
    if (!Opaque(image, col, row)) return false;
  return true;
}

bool ColumnOpaque(const SDL_Surface* image, int col, int top, int bottom) {
  for (int row = top; row < bottom; ++row)
    if (!Opaque(image, col, row)) return false;
  return true;
}

// Where texture coordinate t falls between a and b (0 at a, 1 at b).
float Along(float t, float a, float b) { return (t - a) / (b - a); }
}  // namespace

OpaqueBox FindOpaque(const SDL_Surface* image, int x, int y, int textureWidth, int textureHeight) {
  OpaqueBox box;
  if (image->w < 2 || image->h < 2 || !Opaque(image, image->w / 2, image->h / 2)) return box;
  // Texels [left, right) x [top, bottom), all opaque.
  int left = image->w / 2, right = left + 1, top = image->h / 2, bottom = top + 1;
  for (bool grew = true; grew;) {
    grew = false;
    if (left > 0 && ColumnOpaque(image, left - 1, top, bottom)) --left, grew = true;
    if (right < image->w && ColumnOpaque(image, right, top, bottom)) ++right, grew = true;
    if (top > 0 && RowOpaque(image, top - 1, left, right)) --top, grew = true;
    if (bottom < image->h && RowOpaque(image, bottom, left, right)) ++bottom, grew = true;
  }
  // Filtering at a point reads the texels within half a texel of it.
  if (right - left < 2 || bottom - top < 2) return box;
  const float w = static_cast<float>(textureWidth), h = static_cast<float>(textureHeight);
  box.u0 = (static_cast<float>(x + left) + 0.5f) / w;
  box.u1 = (static_cast<float>(x + right) - 0.5f) / w;
  box.v0 = (static_cast<float>(y + top) + 0.5f) / h;
  box.v1 = (static_cast<float>(y + bottom) - 0.5f) / h;
  box.empty = false;
  return box;
}

bool OpaqueRect(const SDL_Vertex q[4], const OpaqueBox& box, SDL_FRect& out) {
  if (box.empty) return false;
  for (int i = 0; i < 4; ++i)
    if (q[i].color.a != 255) return false;
  // Upright: x and u change along 0-1 only, y and v along 0-3 only.
  if (q[0].position.y != q[1].position.y || q[3].position.y != q[2].position.y ||
      q[0].position.x != q[3].position.x || q[1].position.x != q[2].position.x ||
      q[0].tex_coord.y != q[1].tex_coord.y || q[3].tex_coord.y != q[2].tex_coord.y ||
      q[0].tex_coord.x != q[3].tex_coord.x || q[1].tex_coord.x != q[2].tex_coord.x ||
      q[0].tex_coord.x == q[1].tex_coord.x || q[0].tex_coord.y == q[3].tex_coord.y)
    return false;
  // The box's part inside the quad, as shares of the quad's sides.
  const float s0 = std::max(0.f, std::min(Along(box.u0, q[0].tex_coord.x, q[1].tex_coord.x),
                                          Along(box.u1, q[0].tex_coord.x, q[1].tex_coord.x)));
  const float s1 = std::min(1.f, std::max(Along(box.u0, q[0].tex_coord.x, q[1].tex_coord.x),
                                          Along(box.u1, q[0].tex_coord.x, q[1].tex_coord.x)));
  const float t0 = std::max(0.f, std::min(Along(box.v0, q[0].tex_coord.y, q[3].tex_coord.y),
                                          Along(box.v1, q[0].tex_coord.y, q[3].tex_coord.y)));
  const float t1 = std::min(1.f, std::max(Along(box.v0, q[0].tex_coord.y, q[3].tex_coord.y),
                                          Along(box.v1, q[0].tex_coord.y, q[3].tex_coord.y)));
  const float x0 = q[0].position.x, dx = q[1].position.x - x0;
  const float y0 = q[0].position.y, dy = q[3].position.y - y0;
  const float left = std::min(x0 + dx * s0, x0 + dx * s1) + kMarginPixels;
  const float right = std::max(x0 + dx * s0, x0 + dx * s1) - kMarginPixels;
  const float top = std::min(y0 + dy * t0, y0 + dy * t1) + kMarginPixels;
  const float bottom = std::max(y0 + dy * t0, y0 + dy * t1) - kMarginPixels;
  if (right <= left || bottom <= top) return false;
  out = {left, top, right - left, bottom - top};
  return true;
}

}  // namespace engine
