/*
 * Finds one font file through fontconfig, keeps a handle for each pixel size asked for, and
 * decodes UTF-8 for the text code. Metrics are read at a single size and scaled linearly, so
 * layout at any size needs just one handle. Open starts SDL_ttf on first need, and the metric
 * functions go through it too. The caches are shared by all callers and have no lock, so calls
 * must not overlap on several threads.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <map>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine::Font {
namespace {
constexpr int kMetricsSize = 64;  // metrics are read at this size and scaled

std::filesystem::path FindFontFile() {
  if (!FcInit()) return {};
  std::filesystem::path file;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans"));
  // FcFontMatch expects a pattern that has been through both substitutions.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
    FcChar8* path = nullptr;
    // The string belongs to the match, so it is copied into file before the match is destroyed.
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
      file = reinterpret_cast<const char*>(path);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  if (file.empty())
    Log::Warn("font: fontconfig found no DejaVu Sans; text uses fixed metrics and is not drawn");
  return file;
}

struct Fonts {
  std::map<int, TTF_Font*> handles;
  std::unordered_map<char32_t, float> advances;  // at kMetricsSize
  bool ttfStarted = false;
};

Fonts& F() {
  static Fonts f;
  return f;
}

TTF_Font* MetricsFont() { return Open(kMetricsSize); }
}  // namespace

// The search, with its warning, runs on the first call only; an empty result is kept as well.
const std::filesystem::path& DefaultFontFile() {
  static const std::filesystem::path file = FindFontFile();
  return file;
}

TTF_Font* Open(int pixelSize) {
  if (pixelSize < 1 || DefaultFontFile().empty()) return nullptr;
  Fonts& f = F();
  // A null left by a failed open is found here too, so that size is neither tried nor logged again
  // until CloseAll.
  if (auto it = f.handles.find(pixelSize); it != f.handles.end()) return it->second;
  if (!TTF_WasInit()) {
    if (TTF_Init() != 0) {
      Log::Error(Cat("font: TTF_Init failed: ", TTF_GetError()));
      return nullptr;
    }
    f.ttfStarted = true;
  }
  TTF_Font* font = TTF_OpenFont(DefaultFontFile().c_str(), pixelSize);
  if (!font) Log::Error(Cat("font: cannot open ", DefaultFontFile().string(), ": ", TTF_GetError()));
  f.handles[pixelSize] = font;
  return font;
}

// Pointers handed out by Open are dead after this. The advances stay, as they are plain numbers
// that need no handle.
void CloseAll() {
  Fonts& f = F();
  for (auto& [size, font] : f.handles)
    if (font) TTF_CloseFont(font);
  f.handles.clear();
}

float Advance(char32_t c, float size) {
  if (c == U'\n' || c == U'\r') return 0;
  Fonts& f = F();
  auto it = f.advances.find(c);
  if (it == f.advances.end()) {
    // Stays, and is cached, when there is no font or no metrics for the glyph: 64 * 0.6 = 38.4,
    // which gives 9.6 at size 16.
    float advance = kMetricsSize * 0.6f;
    int minx, maxx, miny, maxy, adv;
    if (TTF_Font* font = MetricsFont();
        font && TTF_GlyphMetrics32(font, c, &minx, &maxx, &miny, &maxy, &adv) == 0)
      advance = static_cast<float>(adv);
    it = f.advances.emplace(c, advance).first;
  }
  return it->second * size / kMetricsSize;
}

float Ascent(float size) {
  TTF_Font* font = MetricsFont();
  return (font ? TTF_FontAscent(font) : kMetricsSize * 0.76f) * size / kMetricsSize;
}

// SDL_ttf reports the descent as a negative offset from the baseline, hence the sign change.
float Descent(float size) {
  TTF_Font* font = MetricsFont();
  return (font ? -TTF_FontDescent(font) : kMetricsSize * 0.24f) * size / kMetricsSize;
}

float LineHeight(float size) {
  TTF_Font* font = MetricsFont();
  return (font ? TTF_FontLineSkip(font) : kMetricsSize * 1.16f) * size / kMetricsSize;
}

// The caller must keep i below s.size(), as the lead byte is read unchecked.
char32_t NextCodePoint(std::string_view s, size_t& i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that cannot
  // start a character.
  const int extra = lead < 0x80           ? 0
                    : (lead >> 5) == 0x6  ? 1
                    : (lead >> 4) == 0xe  ? 2
                    : (lead >> 3) == 0x1e ? 3
                                          : -1;
  // The mask strips the length bits. For E2 82 AC, extra is 2 and E2 & 0x0f leaves 2; the loop
  // then makes 0x82 and 0x20AC.
  char32_t c = extra <= 0 ? lead : lead & (0x3f >> extra);
  bool ok = extra >= 0 && i + static_cast<size_t>(extra) < s.size();
  for (int k = 1; ok && k <= extra; ++k) {
    const auto next = static_cast<unsigned char>(s[i + k]);
    ok = (next & 0xc0) == 0x80;
    c = (c << 6) | (next & 0x3f);
  }
  // Moves past the lead byte alone, so an intact character right after a truncated one is still
  // decoded.
  if (!ok) {
    ++i;
    return U'\uFFFD';
  }
  i += static_cast<size_t>(extra) + 1;
  return c;
}

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  // There are never more code points than bytes, so the string does not grow again.
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) out += NextCodePoint(s, i);
  return out;
}

}  // namespace engine::Font
