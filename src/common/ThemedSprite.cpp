/*
 * Keeps loaded sprites in one static map and their rescaled copies in another, so repeated
 * requests share one object.
 */
#include "common/ThemedSprite.h"

#include <map>
#include <memory>
#include <utility>

#include "common/ThemeManager.h"

engine::SpritePtr ThemedSprite(const std::string& path) {
  ThemeManager* theme = ThemeManager::Instance();
  if (!theme) return nullptr;
  // By theme, then by path: a look-up builds no key.
  using ByPath = std::map<std::string, engine::SpritePtr, std::less<>>;
  static std::map<std::string, ByPath, std::less<>> found;
  auto themed = found.find(theme->Theme);
  if (themed == found.end()) themed = found.emplace(theme->Theme, ByPath{}).first;
  if (auto it = themed->second.find(path); it != themed->second.end()) return it->second;
  engine::SpritePtr sprite = theme->loadImagePath(path);
  // A miss is not stored, so the next request searches the folders again.
  if (sprite) themed->second.emplace(path, sprite);
  return sprite;
}

engine::SpritePtr ThemedSprite(const std::string& path, float pixelsPerUnit) {
  static std::map<std::pair<const engine::Sprite*, float>, engine::SpritePtr> copies;
  engine::SpritePtr base = ThemedSprite(path);
  if (!base) return nullptr;
  // The pointer is a lasting key because the first map holds base and erases nothing. A new entry
  // starts null and is filled below.
  engine::SpritePtr& copy = copies[{base.get(), pixelsPerUnit}];
  if (!copy) {
    auto scaled = std::make_shared<engine::Sprite>(*base);
    scaled->pixelsPerUnit = pixelsPerUnit;
    copy = scaled;
  }
  return copy;
}
