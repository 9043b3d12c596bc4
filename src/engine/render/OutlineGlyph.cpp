#include "engine/render/OutlineGlyph.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

// The glyph's alpha (0..1) at a point of its texel grid, texel centres at +0.5, zero outside.
class AlphaImage {
 public:
  explicit AlphaImage(const SDL_Surface* s) : mW(s->w), mH(s->h), mA(static_cast<size_t>(s->w) * s->h) {
    for (int y = 0; y < mH; ++y) {
      const auto* row =
          reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < mW; ++x)
        mA[static_cast<size_t>(y) * mW + x] = static_cast<float>(row[x] >> 24) / 255.f;
    }
  }
  float Bilinear(float x, float y) const {
    const float fx = x - 0.5f, fy = y - 0.5f;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float wx = fx - static_cast<float>(x0), wy = fy - static_cast<float>(y0);
    return (At(x0, y0) * (1 - wx) + At(x0 + 1, y0) * wx) * (1 - wy) +
           (At(x0, y0 + 1) * (1 - wx) + At(x0 + 1, y0 + 1) * wx) * wy;
  }

 private:
  float At(int x, int y) const {
    return x < 0 || y < 0 || x >= mW || y >= mH ? 0.f : mA[static_cast<size_t>(y) * mW + x];
  }
  int mW, mH;
  std::vector<float> mA;
};

}  // namespace

int OutlinePad(float dx, float dy) { return static_cast<int>(std::ceil(std::max(dx, dy))) + 1; }

SDL_Surface* ComposeOutline(const SDL_Surface* glyph, float dx, float dy, float alpha, int fine) {
  const int pad = OutlinePad(dx, dy);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(
      0, (glyph->w + 2 * pad) * fine, (glyph->h + 2 * pad) * fine, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  const AlphaImage image(glyph);
  const float ex = dx * kOutlineDiagonal, ey = dy * kOutlineDiagonal;
  const std::array<std::array<float, 2>, 8> offsets{
      {{-dx, 0}, {dx, 0}, {0, -dy}, {0, dy}, {-ex, -ey}, {ex, -ey}, {-ex, ey}, {ex, ey}}};
  for (int y = 0; y < out->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
    for (int x = 0; x < out->w; ++x) {
      // This texel's centre on the glyph's grid.
      const float gx = (static_cast<float>(x) + 0.5f) / static_cast<float>(fine) - static_cast<float>(pad);
      const float gy = (static_cast<float>(y) + 0.5f) / static_cast<float>(fine) - static_cast<float>(pad);
      float through = 1;  // what the eight copies let through
      for (const auto& o : offsets) through *= 1 - alpha * image.Bilinear(gx - o[0], gy - o[1]);
      const auto a = static_cast<uint32_t>(std::lround((1 - through) * 255.f));
      row[x] = a << 24 | 0x00FFFFFFu;
    }
  }
  return out;
}

}  // namespace engine
