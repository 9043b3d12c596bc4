#pragma once
// The default font (DejaVu Sans, found through fontconfig): metrics for text layout, and font
// handles at a pixel size for drawing glyphs. Works without a window.
#include <filesystem>
#include <string>
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace engine::Font {

// The font file; empty when fontconfig finds none.
const std::filesystem::path& DefaultFontFile();

// Metrics at `size` pixels. Without a font file they are fixed proportions of the size.
float Advance(char32_t c, float size);
float Ascent(float size);
float Descent(float size);  // below the baseline, positive
float LineHeight(float size);

// The default font opened at `pixelSize`; null without a font file. Owned by the cache.
TTF_Font* Open(int pixelSize);
// Closes every handle (before TTF_Quit).
void CloseAll();

// UTF-8 to code points; invalid bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
// The code point at `at`, which moves past it (the same decoding, one at a time).
char32_t NextCodePoint(std::string_view text, size_t& at);

}  // namespace engine::Font
