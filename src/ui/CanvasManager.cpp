/*
 * Fills the name-to-canvas map in Start, then initialises the UI manager, and only after that
 * hides two of the canvases.
 */
#include "ui/CanvasManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "ui/UIManager.h"

void CanvasManager::Awake() { SetInstance(); }

void CanvasManager::OnDestroy() { ClearInstance(); }

void CanvasManager::Start() {
  for (const char* name : CANVAS_NAMES) {
    engine::GameObject* obj = scene().Find(name);
    if (!obj) {
      engine::Log::Error(engine::Cat("canvas '", name, "' is missing: registration stops there"));
      // Names are tried in array order, so a missing TipCanvas also leaves MenuCanvas and AdCanvas
      // unregistered.
      break;
    }
    AddCanvas(name, *obj);
  }
  if (UIManager* ui = UIManager::Instance()) ui->Init();
  // Works through the map, so a canvas the loop above did not reach is left as it is.
  for (const char* name : {UI_CANVAS, TIP_CANVAS})
    if (engine::GameObject* obj = GetCanvas(name)) obj->SetActive(false);
}

bool CanvasManager::AddCanvas(const std::string& name, engine::GameObject& obj) {
  if (canvas.count(name)) {
    engine::Log::Error(engine::Cat("canvas '", name, "' is registered already"));
    return false;
  }
  canvas[name] = &obj;
  return true;
}

engine::GameObject* CanvasManager::GetCanvas(const std::string& name) const {
  auto it = canvas.find(name);
  return it == canvas.end() ? nullptr : it->second.get();
}
