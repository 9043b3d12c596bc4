/*
 * Lays a label out as quads and hands them to the renderer as glyphs. DrawGraphic calls BuildMesh,
 * which runs BuildGeometry and then the enabled mesh effects; it converts the resulting corners to
 * pixels and pairs quad q with code point q of the decoded text. layoutFontSize supplies the size
 * for both the layout and PixelSize, so glyphs are rasterised to match their quads. Only the
 * preferred width is cached; the rest is worked out again at each call.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

int Column(TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower

std::vector<std::u32string> SplitLines(const std::u32string& chars) {
  // Starting with one line means an empty text still yields one, so the size() - 1 in
  // BuildGeometry can't wrap around. A trailing line feed adds an empty last line.
  std::vector<std::u32string> lines(1);
  for (char32_t c : chars) {
    if (c == U'\n')
      lines.emplace_back();
    else
      lines.back() += c;
  }
  return lines;
}

float LineWidth(const std::u32string& line, float size) {
  float w = 0;
  for (char32_t c : line) w += Font::Advance(c, size);
  return w;
}

// Measured straight from the UTF-8, without building the lines.
float WidestLine(const std::string& text, float size) {
  float widest = 0, line = 0;
  // The loop has no increment of its own: NextCodePoint has to move the index on.
  for (size_t at = 0; at < text.size();) {
    const char32_t c = Font::NextCodePoint(text, at);
    if (c == U'\n') {
      widest = std::max(widest, line);
      line = 0;
    } else {
      line += Font::Advance(c, size);
    }
  }
  return std::max(widest, line);
}

}  // namespace

float Text::preferredWidth() const {
  // Text and font size are public fields with no setter to hook, so the cache compares them with
  // the values it last measured.
  if (text != mMeasuredText || fontSize != mMeasuredSize) {
    mMeasuredWidth = WidestLine(text, static_cast<float>(fontSize));
    mMeasuredText = text;
    mMeasuredSize = fontSize;
  }
  return mMeasuredWidth;
}

int Text::layoutFontSize() const {
  const RectTransform* rt = rectTransform();
  if (minFontSize <= 0 || minFontSize >= fontSize || !rt) return fontSize;
  const float room = rt->rect().width;
  // Tries whole sizes downwards, measuring the text again at each. It stops at minFontSize even if
  // the widest line is still too wide there.
  int size = fontSize;
  while (size > minFontSize && WidestLine(text, static_cast<float>(size)) > room) --size;
  return size;
}

void Text::BuildGeometry(VertexHelper& out) const {
  out.Clear();
  const RectTransform* rt = rectTransform();
  const Rect r = rt ? rt->rect() : Rect{};
  const float size = static_cast<float>(layoutFontSize());
  const float ascent = Font::Ascent(size), descent = Font::Descent(size);
  const float lineHeight = Font::LineHeight(size) * lineSpacing;
  const std::vector<std::u32string> lines = SplitLines(Font::DecodeUtf8(text));
  // Line spacing counts only between lines. Three lines at a line height of 48, with ascent 36 and
  // descent 12, make 2 * 48 + 48 = 144.
  const float blockHeight = lineHeight * static_cast<float>(lines.size() - 1) + ascent + descent;

  float top = r.yMax();
  // The block is centred on the rectangle: a height of 144 around y = 0 puts the top at 72. A
  // block taller than the rectangle sticks out equally at both ends.
  if (Row(alignment) == 1) top = r.center().y + blockHeight * 0.5f;
  if (Row(alignment) == 2) top = r.yMin() + blockHeight;

  for (size_t k = 0; k < lines.size(); ++k) {
    const std::u32string& line = lines[k];
    const float width = LineWidth(line, size);
    float pen = r.xMin();
    if (Column(alignment) == 1) pen = r.center().x - width * 0.5f;
    if (Column(alignment) == 2) pen = r.xMax() - width;
    const float lineTop = top - lineHeight * static_cast<float>(k), lineBottom = lineTop - ascent - descent;
    auto addQuad = [&](float advance) {
      const UIVertex q[4] = {{{pen, lineTop}, color, {0, 0}},
                             {{pen + advance, lineTop}, color, {1, 0}},
                             {{pen + advance, lineBottom}, color, {1, 1}},
                             {{pen, lineBottom}, color, {0, 1}}};
      out.AddQuad(q);
      pen += advance;
    };
    for (char32_t c : line) addQuad(Font::Advance(c, size));
    // The zero-width quad keeps quad indices equal to code point indices; without it, characters
    // after the first line feed would be drawn in the wrong quads.
    if (k + 1 < lines.size()) addQuad(0);  // the line feed
  }
}

void Text::BuildMesh(VertexHelper& out) const {
  BuildGeometry(out);
  for (auto* effect : gameObject().GetComponents<BaseMeshEffect>())
    if (effect->enabled()) effect->ModifyMesh(out);
}

void Text::DrawGraphic(DrawContext& context, const Canvas& canvas) {
  if (text.empty() || color.a <= 0) return;
  VertexHelper mesh;
  BuildMesh(mesh);
  const std::u32string chars = Font::DecodeUtf8(text);
  // A mesh effect may change the number of quads, so the smaller count keeps both lookups in
  // range.
  const int count = std::min(mesh.quadCount(), static_cast<int>(chars.size()));
  std::vector<GlyphQuad> glyphs(static_cast<size_t>(count));
  for (int q = 0; q < count; ++q) {
    glyphs[q].codepoint = chars[q];
    for (int k = 0; k < 4; ++k)
      glyphs[q].corners[k] = LocalToPixel(mesh.corner(q * 4 + k).position.xy(), context, canvas);
  }
  const float pixelsPerUnit = PixelsPerLocalUnit(context, canvas);
  const int pixelSize = PixelSize(pixelsPerUnit);
  if (outlineWidth > 0) {
    Color outline = outlineColor;
    // Multiplying the alphas makes the outline fade with the label: 0.5 on both gives 0.25.
    outline.a *= color.a;
    context.renderer.DrawOutlinedGlyphs(glyphs.data(), count, pixelSize, color, outline,
                                        outlineWidth * pixelsPerUnit);
  } else {
    context.renderer.DrawGlyphs(glyphs.data(), count, pixelSize, color);
  }
}

void Text::PrepareGraphic(DrawContext& context, const Canvas& canvas) {
  if (text.empty()) return;
  const std::u32string chars = Font::DecodeUtf8(text);
  // Uses the same pixel size computation as DrawGraphic, so the glyphs prepared are the ones
  // drawing would ask for at the current scale.
  context.renderer.PrepareGlyphs(chars.data(), static_cast<int>(chars.size()),
                                 PixelSize(PixelsPerLocalUnit(context, canvas)));
}

int Text::PixelSize(float pixelsPerUnit) const {
  return static_cast<int>(std::lround(layoutFontSize() * pixelsPerUnit));
}

}  // namespace engine
