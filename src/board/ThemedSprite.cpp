/*
 * Finds a theme's sprite in a map that lives as long as the program, loading on a miss.
 */
#include "board/ThemedSprite.h"

#include <map>

#include "common/ThemeManager.h"

engine::SpritePtr ThemedSprite(const std::string& path) {
  ThemeManager* theme = ThemeManager::Instance();
  if (!theme) return nullptr;
  static std::map<std::string, engine::SpritePtr, std::less<>> found;
  const std::string key = theme->Theme + '\n' + path;
  if (auto it = found.find(key); it != found.end()) return it->second;
  engine::SpritePtr sprite = theme->loadImagePath(path);
  // A failed load is not stored, so the next call tries again.
  if (sprite) found.emplace(key, sprite);
  return sprite;
}
