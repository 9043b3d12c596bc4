// An outline drawn from one combined image per glyph must look like the eight copies it replaces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/SdlRenderer.h"
#include "support/GlWindowRendering.h"
#include "support/RenderedPixels.h"

namespace {

using testsupport::Pixels;
constexpr auto Read = testsupport::ReadPixels;

int Channel(uint32_t p, int shift) { return static_cast<int>(p >> shift & 0xFF); }

// The largest difference of a colour channel, and how many pixels differ by more than `levels`.
struct Difference {
  int largest = 0;
  int over = 0;
};
Difference Compare(const Pixels& a, const Pixels& b, int levels) {
  Difference d;
  for (size_t i = 0; i < a.size(); ++i) {
    int most = 0;
    for (int shift : {0, 8, 16}) most = std::max(most, std::abs(Channel(a[i], shift) - Channel(b[i], shift)));
    d.largest = std::max(d.largest, most);
    if (most > levels) ++d.over;
  }
  return d;
}

// `text` laid out from (x, y) at `pixels` high, each glyph `scale` times its rasterised size.
std::vector<engine::GlyphQuad> Line(const std::u32string& text, float x, float y, int pixels, float scale) {
  std::vector<engine::GlyphQuad> out;
  const float size = static_cast<float>(pixels);
  const float height = (engine::Font::Ascent(size) + engine::Font::Descent(size)) * scale;
  for (char32_t c : text) {
    const float w = engine::Font::Advance(c, size) * scale;
    out.push_back({c, {{x, y}, {x + w, y}, {x + w, y + height}, {x, y + height}}});
    x += w;
  }
  return out;
}

class OutlineGlyph : public testsupport::GlWindowRendering {};

}  // namespace

TEST_F(OutlineGlyph, LooksLikeTheEightCopiesItReplaces) {
  struct Case {
    const char* what;
    float x, y;
    int pixels;
    float scale, offset;
    engine::Color outline;
  };
  const Case cases[] = {
      {"an amount tip", 10.3f, 20.6f, 20, 1.f, 1.5f, engine::Color::Hex(0x2B3A55, 0.9f)},
      {"a tip grown between two sizes", 10.f, 60.2f, 27, 1.03f, 2.1f, engine::Color::Hex(0x2B3A55, 0.9f)},
      {"a large amount", 10.7f, 100.f, 42, 0.98f, 2.f, engine::Color::Hex(0x2B3A55, 0.9f)},
      {"an opaque outline", 10.1f, 150.4f, 24, 1.f, 1.2f, engine::Color::Black()},
  };
  for (const Case& c : cases) {
    const auto glyphs = Line(U"+1,250.75", c.x, c.y, c.pixels, c.scale);
    auto draw = [&](bool copies) {
      mRenderer->Clear(engine::Color::Hex(0x9FD8F8));
      const int n = static_cast<int>(glyphs.size());
      if (copies)
        mRenderer->Renderer::DrawOutlinedGlyphs(glyphs.data(), n, c.pixels, engine::Color::White(), c.outline,
                                                c.offset);
      else
        mRenderer->DrawOutlinedGlyphs(glyphs.data(), n, c.pixels, engine::Color::White(), c.outline,
                                      c.offset);
      return Read(*mRenderer);
    };
    const Pixels copies = draw(true), combined = draw(false);
    const Difference d = Compare(copies, combined, 4);
    int inked = 0;
    for (uint32_t p : copies) inked += (p & 0xFFFFFF) != 0x9FD8F8;
    // Filtering the combined image is not filtering each copy: edge pixels differ a little.
    EXPECT_LE(d.largest, 12) << c.what;
    EXPECT_LE(d.over, inked / 10) << c.what;
  }
}
