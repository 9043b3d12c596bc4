#include "ui/BackKeyController.h"

#include <ranges>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "ui/CanvasManager.h"
#include "ui/FramedPanelController.h"
#include "ui/UIManager.h"

namespace {
engine::GameObject* Canvas(const char* name) {
  CanvasManager* canvases = CanvasManager::Instance();
  return canvases ? canvases->GetCanvas(name) : nullptr;
}

bool AdShown() {
  engine::GameObject* ad = Canvas(CanvasManager::AD_CANVAS);
  if (!ad || !ad->activeInHierarchy()) return false;
  for (const engine::GameObject* child : ad->children())
    if (child->activeSelf() && !child->destroyed()) return true;
  return false;
}
}  // namespace

BaseUIPanel* BackKeyController::TopPanel() {
  engine::GameObject* ui = Canvas(CanvasManager::UI_CANVAS);
  UIManager* panels = UIManager::Instance();
  if (!ui || !ui->activeInHierarchy() || !panels) return nullptr;
  // Children are drawn in order, so the last shown panel is the one on top.
  for (engine::GameObject* child : ui->children() | std::views::reverse) {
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
    framed->OnClose();
  else
    UIManager::Instance()->HideUI(panel->gameObject().name());
  return true;
}

void BackKeyController::Update() {
  if (engine::Input::GetKeyDown(engine::Input::kKeyEscape) && !AdShown()) CloseTopPanel();
}
