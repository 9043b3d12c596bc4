/*
 * Turns an image path into a shared Sprite that holds a name, a path and a natural size, without
 * decoding pixels. LoadSprite resolves an asset path to a file and hands it to LoadSpriteFile,
 * which reads the size from the head of the file through ReadImageSize and builds the sprite. Each
 * of the two loaders keeps its own static map, so repeated requests share one object.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::string_view kSpace = " \t\r\n";

std::string_view Trim(std::string_view s) {
  const size_t first = s.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

// A plain decimal number ("56", "12.5"); a sign only where allowed.
std::optional<float> Number(std::string_view s, bool signedOk = false) {
  // The character check comes first because strtof alone would accept text such as "50%" and stop
  // at the percent sign; here that gives nullopt, so the caller can fall back to the viewBox.
  if (s.empty() || s.find_first_not_of(signedOk ? "-0123456789." : "0123456789.") != std::string_view::npos)
    return std::nullopt;
  return std::strtof(std::string(s).c_str(), nullptr);
}

// The quoted value of an attribute of the root element's opening tag.
std::optional<std::string_view> SvgAttribute(std::string_view head, std::string_view name) {
  const size_t open = head.find("<svg");
  if (open == std::string_view::npos) return std::nullopt;
  // When no '>' lies within the bytes read, the count is huge and substr clamps it, so the tag
  // runs to the end of the head.
  const std::string_view tag = head.substr(open, head.find('>', open) - open);
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    // A search for "width" also hits "stroke-width"; the character before the hit must be white
    // space. Reading at - 1 is fine because the tag starts with "<svg", so a hit is never at 0.
    if (kSpace.find(tag[at - 1]) == std::string_view::npos) continue;  // part of another name
    size_t i = tag.find_first_not_of(kSpace, at + name.size());
    if (i == std::string_view::npos || tag[i] != '=') continue;
    i = tag.find_first_not_of(kSpace, i + 1);
    if (i == std::string_view::npos || (tag[i] != '"' && tag[i] != '\'')) continue;
    // The value ends at the same kind of quote that opened it, so the other kind may appear
    // inside.
    const size_t close = tag.find(tag[i], i + 1);
    if (close == std::string_view::npos) return std::nullopt;
    return tag.substr(i + 1, close - i - 1);
  }
  return std::nullopt;
}

std::optional<float> SvgLength(std::string_view head, std::string_view attribute) {
  // width="56" or width="56px" on the root element; percentages do not give a size.
  auto value = SvgAttribute(head, attribute);
  if (!value) return std::nullopt;
  std::string_view v = Trim(*value);
  if (v.ends_with("px")) v = Trim(v.substr(0, v.size() - 2));
  return Number(v);
}

std::optional<Vec2> SvgSize(std::string_view head) {
  auto w = SvgLength(head, "width"), h = SvgLength(head, "height");
  // Both lengths must be usable, otherwise the pair is dropped and the viewBox decides:
  // width="100%" with viewBox="0 0 56 40" gives 56 x 40.
  if (w && h && *w > 0 && *h > 0) return Vec2{*w, *h};
  auto box = SvgAttribute(head, "viewBox");
  if (!box) return std::nullopt;
  // min-x min-y width height, apart by spaces or commas.
  std::optional<float> parts[4];
  std::string_view rest = *box;
  for (int i = 0; i < 4; ++i) {
    const size_t start = rest.find_first_not_of(" ,");
    if (start == std::string_view::npos) return std::nullopt;
    rest = rest.substr(start);
    // The last number has no separator after it; min turns npos into the rest of the text.
    const size_t end = std::min(rest.find_first_of(" ,"), rest.size());
    // Only the two origin values may be negative; a minus sign in the width or height makes the
    // whole box unreadable.
    parts[i] = Number(rest.substr(0, end), i < 2);
    if (!parts[i]) return std::nullopt;
    rest = rest.substr(end);
  }
  const Vec2 size{*parts[2], *parts[3]};
  if (size.x <= 0 || size.y <= 0) return std::nullopt;
  return size;
}

std::optional<Vec2> PngSize(const std::string& head) {
  static const char kSignature[] = "\x89PNG\r\n\x1a\n";
  // 24 bytes cover the signature (8), the first chunk's length and type (4 + 4), and the width and
  // height (4 each), which therefore start at 16 and 20.
  if (head.size() < 24 || head.compare(0, 8, kSignature, 8) != 0) return std::nullopt;
  auto be32 = [&](size_t at) {
    uint32_t v = 0;
    // Big-endian, so bytes 0, 0, 1, 0 give 256. The cast keeps bytes from 0x80 up from being
    // sign-extended where char is signed.
    for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<uint8_t>(head[at + i]);
    return v;
  };
  uint32_t w = be32(16), h = be32(20);
  if (w == 0 || h == 0) return std::nullopt;
  return Vec2{static_cast<float>(w), static_cast<float>(h)};
}

SpritePtr MakeSprite(const std::filesystem::path& file) {
  auto size = ReadImageSize(file);
  if (!size) {
    Log::Warn(Cat("sprite: cannot read the size of ", file.string()));
    return nullptr;
  }
  auto s = std::make_shared<Sprite>();
  s->name = file.stem().string();
  s->path = file;
  s->size = *size;
  return s;
}

}  // namespace

std::optional<Vec2> ReadImageSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  // Files shorter than the buffer are normal; cutting to the count read keeps the padding zeros
  // out of the parsers.
  head.resize(static_cast<size_t>(in.gcount()));
  if (file.extension() == ".png") return PngSize(head);
  return SvgSize(head);
}

SpritePtr LoadSpriteFile(const std::filesystem::path& file) {
  static std::map<std::filesystem::path, SpritePtr> cache;
  auto it = cache.find(file);
  if (it != cache.end()) return it->second;
  SpritePtr s = MakeSprite(file);
  // Failures are not stored, so a later call with the same file reads it again.
  if (s) cache.emplace(file, s);
  return s;
}

SpritePtr LoadSprite(std::string_view assetPath) {
  // Remembered by asset path (misses too), so that re-skinning never waits on the disk.
  static std::map<std::string, SpritePtr, std::less<>> byPath;
  auto it = byPath.find(assetPath);
  if (it != byPath.end()) return it->second;
  auto file = Assets::Find(assetPath, {".svg", ".png"});
  SpritePtr s = file ? LoadSpriteFile(*file) : nullptr;
  // A null stored here lasts for the whole run: a file added later under this asset path is not
  // picked up.
  byPath.emplace(std::string(assetPath), s);
  return s;
}

}  // namespace engine
