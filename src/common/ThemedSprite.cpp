#include "common/ThemedSprite.h"

#include <map>
#include <memory>
#include <utility>

#include "common/ThemeManager.h"

engine::SpritePtr ThemedSprite(const std::string& path) {
  ThemeManager* theme = ThemeManager::Instance();
  if (!theme) return nullptr;
  static std::map<std::string, engine::SpritePtr, std::less<>> found;
  const std::string key = theme->Theme + '\n' + path;
  if (auto it = found.find(key); it != found.end()) return it->second;
  engine::SpritePtr sprite = theme->loadImagePath(path);
  if (sprite) found.emplace(key, sprite);
  return sprite;
}

engine::SpritePtr ThemedSprite(const std::string& path, float pixelsPerUnit) {
  static std::map<std::pair<const engine::Sprite*, float>, engine::SpritePtr> copies;
  engine::SpritePtr base = ThemedSprite(path);
  if (!base) return nullptr;
  engine::SpritePtr& copy = copies[{base.get(), pixelsPerUnit}];
  if (!copy) {
    auto scaled = std::make_shared<engine::Sprite>(*base);
    scaled->pixelsPerUnit = pixelsPerUnit;
    copy = scaled;
  }
  return copy;
}
