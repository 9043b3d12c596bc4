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
  explicit AlphaImage(const SDL_Surface* s)
      : mW(s->w),
        mH(s->h),
        mA(static_cast<size_t>(s->w) * s->h),
        mInked(static_cast<size_t>(s->w + 1) * (s->h + 1)) {
    for (int y = 0; y < mH; ++y) {
      const auto* row =
          reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < mW; ++x) {
        mA[static_cast<size_t>(y) * mW + x] = static_cast<float>(row[x] >> 24) / 255.f;
        Inked(x + 1, y + 1) = Inked(x, y + 1) + Inked(x + 1, y) - Inked(x, y) + (row[x] >> 24 ? 1 : 0);
      }
    }
  }
  // Whether any texel with x in [x0, x1] and y in [y0, y1] has alpha.
  bool AnyIn(int x0, int y0, int x1, int y1) const {
    x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, mW - 1), y1 = std::min(y1, mH - 1);
    if (x0 > x1 || y0 > y1) return false;
    return Inked(x1 + 1, y1 + 1) - Inked(x0, y1 + 1) - Inked(x1 + 1, y0) + Inked(x0, y0) > 0;
  }
  // The alpha filtered between texels (x, y) and (x + 1, y + 1) with weights wx and wy on the second.
  float Filtered(int x, int y, float wx, float wy) const {
    return (At(x, y) * (1 - wx) + At(x + 1, y) * wx) * (1 - wy) +
           (At(x, y + 1) * (1 - wx) + At(x + 1, y + 1) * wx) * wy;
  }

 private:
  float At(int x, int y) const {
    return x < 0 || y < 0 || x >= mW || y >= mH ? 0.f : mA[static_cast<size_t>(y) * mW + x];
  }
  // Texels with alpha among those above and left of (x, y).
  int& Inked(int x, int y) { return mInked[static_cast<size_t>(y) * (mW + 1) + x]; }
  int Inked(int x, int y) const { return mInked[static_cast<size_t>(y) * (mW + 1) + x]; }
  int mW, mH;
  std::vector<float> mA;
  std::vector<int> mInked;
};

// A copy's filtered sample for one of the `fine` texels across a glyph texel: the first of the two
// texels it reads, relative to that glyph texel, and the weight of the second.
struct Tap {
  int first;
  float weight;
};
Tap MakeTap(int phase, int fine, float offset) {
  const float at = (static_cast<float>(phase) + 0.5f) / static_cast<float>(fine) - offset - 0.5f;
  const float first = std::floor(at);
  return {static_cast<int>(first), at - first};
}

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
  std::vector<Tap> across(8 * static_cast<size_t>(fine)), down(8 * static_cast<size_t>(fine));
  for (int k = 0; k < 8; ++k)
    for (int phase = 0; phase < fine; ++phase) {
      across[k * fine + phase] = MakeTap(phase, fine, offsets[k][0]);
      down[k * fine + phase] = MakeTap(phase, fine, offsets[k][1]);
    }
  // The copies' samples for a texel within glyph texel (cx, cy) read texels at most `reach`
  // away; where none of those has alpha, nothing shows.
  const int reach = static_cast<int>(std::ceil(std::max(dx, dy))) + 2;
  for (int y = 0; y < out->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
    const int cy = y / fine - pad;
    const Tap* rows = &down[static_cast<size_t>(y % fine)];
    for (int x = 0; x < out->w; ++x) {
      const int cx = x / fine - pad;
      float through = 1;  // what the eight copies let through
      if (image.AnyIn(cx - reach, cy - reach, cx + reach, cy + reach)) {
        const Tap* columns = &across[static_cast<size_t>(x % fine)];
        for (int k = 0; k < 8; ++k) {
          const Tap& h = columns[k * fine];
          const Tap& v = rows[k * fine];
          through *= 1 - alpha * image.Filtered(cx + h.first, cy + v.first, h.weight, v.weight);
        }
      }
      const auto a = static_cast<uint32_t>(std::lround((1 - through) * 255.f));
      row[x] = a << 24 | 0x00FFFFFFu;
    }
  }
  return out;
}

}  // namespace engine
