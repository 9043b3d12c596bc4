/*
 * Finds sprites in the current theme's folder or the default one and swaps them into scene
 * objects. replaceTheme stores the theme, then passes each listed object to changedSprite, which
 * asks loadImagePath for the sprite of the same name. Instance supplies the manager, and Awake and
 * OnDestroy set and clear it.
 */
#include "common/ThemeManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

ThemeManager* ThemeManager::Instance() {
  if (Exists()) return SceneSingleton<ThemeManager>::Instance();
  engine::Scene* scene = engine::Scene::Current();
  if (!scene) return SceneSingleton<ThemeManager>::Instance();
  // Only while none is set: a manager not yet awake (inactive object) is taken as it is.
  if (auto* found = scene->FindObjectOfType<ThemeManager>(true)) {
    Set(*found, *found);
    return found;
  }
  // A created manager sets itself in Awake and lives as long as the scene.
  ThemeManager& created = scene->CreateGameObject(OBJECT_NAME).AddComponent<ThemeManager>();
  // Set here as well, so the result does not depend on when Awake runs.
  Set(created, created);
  return &created;
}

void ThemeManager::Awake() { SetInstance(); }

void ThemeManager::OnDestroy() { ClearInstance(); }

engine::SpritePtr ThemeManager::loadImagePath(const std::string& path) {
  // With the theme night, common/icon_coin is tried as images/themes/night/common/icon_coin, then
  // as images/default/common/icon_coin; an empty theme goes straight to the second.
  if (!Theme.empty())
    if (auto sprite = engine::LoadSprite(THEME_FOLDER_PREFIX + Theme + THEME_FOLDER_SUFFIX + path))
      return sprite;
  if (auto sprite = engine::LoadSprite(DEFAULT_FOLDER + path)) return sprite;
  engine::Log::Debug(LOG_IMAGE_MISSING + path);
  return nullptr;
}

// The name comes from the sprite shown now, so a replacement must carry the same name for later
// switches to find it. On a miss the old sprite stays.
void ThemeManager::changedSprite(engine::GameObject* go, const std::string& path) {
  if (!go) return;
  if (auto* image = go->GetComponent<engine::Image>(); image && image->sprite) {
    if (auto sprite = loadImagePath(path + image->sprite->name)) {
      image->sprite = sprite;
      return;
    }
  } else if (auto* renderer = go->GetComponent<engine::SpriteRenderer>(); renderer && renderer->sprite) {
    if (auto sprite = loadImagePath(path + renderer->sprite->name)) {
      renderer->sprite = sprite;
      return;
    }
  } else {
    return;
  }
  engine::Log::Debug(LOG_RESKIN_MISSING + go->name());
}

void ThemeManager::replaceTheme(const std::string& theme) {
  // Stored first, because loadImagePath reads it for every swap below.
  Theme = theme;
  // The prospects are opaque in the default set and fully transparent under a theme.
  const float alpha = theme.empty() ? 1.f : 0.f;
  for (const auto& prospect : {prospects1, prospects2, prospects3, prospects4})
    if (prospect) {
      if (auto* image = prospect->GetComponent<engine::Image>())
        image->color = {1, 1, 1, alpha};
      else if (auto* renderer = prospect->GetComponent<engine::SpriteRenderer>())
        renderer->color = {1, 1, 1, alpha};
    }
  if (slots_img_light) slots_img_light->SetActive(theme == ALT_LIGHT_THEME);

  const std::pair<const std::vector<engine::Ref<engine::GameObject>>*, const char*> lists[] = {
      {&Images_gos, ""},
      {&Images_AD_skill_gos, AD_SKILL_PREFIX},
      {&Images_common_gos, COMMON_PREFIX},
      {&Images_slots_gos, SLOTS_PREFIX},
      {&Images_UI_AD_gos, UI_AD_PREFIX},
      {&Images_UI_redeem_gos, UI_REDEEM_PREFIX},
  };
  for (const auto& [objects, prefix] : lists)
    for (const auto& go : *objects) changedSprite(go.get(), prefix);
}
