#pragma once
// Themed image lookup: an image is taken from the current theme's folder when the theme has it,
// else from the default set. Switching the theme re-skins the listed scene images and the
// theme-specific decorations.
#include <string>
#include <vector>

#include "common/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

class ThemeManager : public engine::Component, public SceneSingleton<ThemeManager> {
 public:
  static constexpr const char* DEFAULT_FOLDER = "images/default/";
  static constexpr const char* THEME_FOLDER_PREFIX = "images/themes/";
  static constexpr const char* THEME_FOLDER_SUFFIX = "/";
  static constexpr const char* AD_SKILL_PREFIX = "ad_skill/";
  static constexpr const char* COMMON_PREFIX = "common/";
  static constexpr const char* SLOTS_PREFIX = "slots/";
  static constexpr const char* UI_AD_PREFIX = "ui_ad/";
  static constexpr const char* UI_REDEEM_PREFIX = "ui_redeem/";
  // The theme under which the slot machine and the bottom pots show their alternative light.
  static constexpr const char* ALT_LIGHT_THEME = "night";
  static constexpr const char* OBJECT_NAME = "ThemeManager";
  static constexpr const char* LOG_IMAGE_MISSING = "ThemeManager: no image for ";
  static constexpr const char* LOG_RESKIN_MISSING = "ThemeManager: no themed image for object ";

  // The current theme; empty means the default image set.
  std::string Theme;
  std::vector<engine::Ref<engine::GameObject>> Images_gos;
  std::vector<engine::Ref<engine::GameObject>> Images_AD_skill_gos;
  std::vector<engine::Ref<engine::GameObject>> Images_common_gos;
  std::vector<engine::Ref<engine::GameObject>> Images_slots_gos;
  std::vector<engine::Ref<engine::GameObject>> Images_UI_AD_gos;
  std::vector<engine::Ref<engine::GameObject>> Images_UI_redeem_gos;
  engine::Ref<engine::GameObject> prospects1, prospects2, prospects3, prospects4;
  engine::Ref<engine::GameObject> slots_img_light;

  // The manager of the current scene; creates one on a new object when the scene has none.
  static ThemeManager* Instance();
  using SceneSingleton<ThemeManager>::Exists;

  // The sprite for a prefix-qualified image name ("common/icon_coin"); null when neither the theme
  // nor the default set has it.
  engine::SpritePtr loadImagePath(const std::string& path);
  // Re-skins the object's UI image or sprite renderer with its current sprite's name under `path`.
  void changedSprite(engine::GameObject* go, const std::string& path);
  // Switches the theme (empty: the default set).
  void replaceTheme(const std::string& theme);

  void Awake() override;
  void OnDestroy() override;
};
