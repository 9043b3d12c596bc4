#include "ui/BackKeyController.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "ui/CanvasManager.h"
#include "ui/FramedPanelController.h"
#include "ui/UIManager.h"

namespace {
engine::GameObject* Canvas(const char* name) {
  CanvasManager* canvases = CanvasManager::Instance();
  return canvases ? canvases->GetCanvas(name) : nullptr;
}

// An ad's view covers the screen: something on the ad canvas takes touches.
bool AdShown() {
  engine::GameObject* ad = Canvas(CanvasManager::AD_CANVAS);
  auto* canvas = ad && ad->activeInHierarchy() ? ad->GetComponent<engine::Canvas>() : nullptr;
  if (!canvas) return false;
  for (const engine::Graphic* g : canvas->GraphicsInDrawOrder())
    if (g->raycastTarget) return true;
  return false;
}
}  // namespace

BaseUIPanel* BackKeyController::TopPanel() {
  engine::GameObject* ui = Canvas(CanvasManager::UI_CANVAS);
  UIManager* panels = UIManager::Instance();
  if (!ui || !ui->activeInHierarchy() || !panels) return nullptr;
  // Children are drawn in order, so the last shown panel is the one on top.
  // (A reverse loop by iterators: clang 14 cannot build std::views::reverse over libstdc++ 12.)
  const std::vector<engine::GameObject*>& children = ui->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    engine::GameObject* child = *it;
    if (!child->activeSelf() || child->destroyed()) continue;
    if (BaseUIPanel* panel = panels->GetUIPanel(child->name()); panel && &panel->gameObject() == child)
      return panel;
  }
  return nullptr;
}

bool BackKeyController::CloseTopPanel() {
  BaseUIPanel* panel = TopPanel();
  if (!panel) return false;
  if (auto* framed = dynamic_cast<FramedPanelController*>(panel))
    framed->OnCloseBtnClicked();
  else
    UIManager::Instance()->HideUI(panel->gameObject().name());
  return true;
}

void BackKeyController::Update() {
  if (engine::Input::GetKeyDown(engine::Input::kKeyEscape) && !AdShown()) CloseTopPanel();
}
