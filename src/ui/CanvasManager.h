#pragma once
// The canvas registry: finds the game's five canvases by name at its first frame.
#include <map>
#include <string>

#include "common/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class CanvasManager : public engine::Component, public SceneSingleton<CanvasManager> {
 public:
  static constexpr const char* UI_CANVAS = "UICanvas";
  static constexpr const char* GAME_CANVAS = "GameCanvas";
  static constexpr const char* TIP_CANVAS = "TipCanvas";
  static constexpr const char* MENU_CANVAS = "MenuCanvas";
  static constexpr const char* AD_CANVAS = "AdCanvas";
  static constexpr const char* CANVAS_NAMES[5] = {UI_CANVAS, GAME_CANVAS, TIP_CANVAS, MENU_CANVAS, AD_CANVAS};

  std::map<std::string, engine::Ref<engine::GameObject>> canvas;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // False, with a log line, when the name is registered already.
  bool AddCanvas(const std::string& name, engine::GameObject& obj);
  engine::GameObject* GetCanvas(const std::string& name) const;
};
