#include "engine/render/Sprite.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::optional<float> SvgLength(const std::string& head, const char* attribute) {
  // width="56" or width="56px" on the root element; percentages do not give a size.
  std::regex re(std::string("<svg[^>]*\\s") + attribute + "\\s*=\\s*[\"']\\s*([0-9.]+)\\s*(px)?\\s*[\"']");
  std::smatch m;
  if (!std::regex_search(head, m, re)) return std::nullopt;
  return std::strtof(m[1].str().c_str(), nullptr);
}

std::optional<Vec2> SvgSize(const std::string& head) {
  auto w = SvgLength(head, "width"), h = SvgLength(head, "height");
  if (w && h && *w > 0 && *h > 0) return Vec2{*w, *h};
  std::regex box("<svg[^>]*viewBox\\s*=\\s*[\"']\\s*[-0-9.]+[ ,]+[-0-9.]+[ ,]+([0-9.]+)[ ,]+([0-9.]+)");
  std::smatch m;
  if (!std::regex_search(head, m, box)) return std::nullopt;
  Vec2 size{std::strtof(m[1].str().c_str(), nullptr), std::strtof(m[2].str().c_str(), nullptr)};
  if (size.x <= 0 || size.y <= 0) return std::nullopt;
  return size;
}

std::optional<Vec2> PngSize(const std::string& head) {
  static const char kSignature[] = "\x89PNG\r\n\x1a\n";
  if (head.size() < 24 || head.compare(0, 8, kSignature, 8) != 0) return std::nullopt;
  auto be32 = [&](size_t at) {
    uint32_t v = 0;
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
  head.resize(static_cast<size_t>(in.gcount()));
  if (file.extension() == ".png") return PngSize(head);
  return SvgSize(head);
}

SpritePtr LoadSpriteFile(const std::filesystem::path& file) {
  static std::map<std::filesystem::path, SpritePtr> cache;
  auto it = cache.find(file);
  if (it != cache.end()) return it->second;
  SpritePtr s = MakeSprite(file);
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
  byPath.emplace(std::string(assetPath), s);
  return s;
}

}  // namespace engine
