/*
 * Keeps the map from object name to panel and switches panels on and off through it. Init fills
 * the map; ShowUI and HideUI both pass through IsActive, which also switches the shared UI canvas,
 * and then adjust the decorations and the pause for the panels that need it. Awake and OnDestroy
 * publish and withdraw this object as the scene's PanelOpener.
 */
#include "ui/UIManager.h"

#include "common/GameTool.h"
#include "common/UIPanelName.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "ui/AdapterController.h"
#include "ui/CanvasManager.h"

void UIManager::Awake() {
  BaseUIManager::Awake();
  SceneSingleton<PanelOpener>::Set(*this, *this);
}

void UIManager::OnDestroy() {
  SceneSingleton<PanelOpener>::Clear(*this);
  BaseUIManager::OnDestroy();
}

void UIManager::Init() {
  for (BaseUIPanel* panel : scene().FindObjectsOfType<BaseUIPanel>()) {
    const std::string& name = panel->gameObject().name();
    // The first panel registered under a name keeps it, so a repeated Init does not switch off a
    // registered panel that is open.
    if (uiPanels.count(name)) continue;
    uiPanels[name] = panel;
    panel->gameObject().SetActive(false);
  }
}

BaseUIPanel* UIManager::GetUIPanel(const std::string& name) const {
  auto it = uiPanels.find(name);
  return it == uiPanels.end() ? nullptr : it->second.get();
}

bool UIManager::PausesOutsideMenu(const std::string& name) {
  return name == UIPanelName::UI_PANEL_FRUITS || name == UIPanelName::UI_PANEL_CASH_OUT;
}

bool UIManager::PanelShown(const char* name) const {
  BaseUIPanel* panel = GetUIPanel(name);
  return panel && panel->gameObject().activeSelf();
}

bool UIManager::IsActive(const std::string& name, bool isActive) {
  auto it = uiPanels.find(name);
  if (it == uiPanels.end()) {
    engine::Log::Error(engine::Cat("no panel registered as '", name, "'"));
    return false;
  }
  BaseUIPanel* panel = it->second.get();
  if (!panel) return true;
  engine::GameObject* canvas =
      CanvasManager::Exists() ? CanvasManager::Instance()->GetCanvas(CanvasManager::UI_CANVAS) : nullptr;
  if (isActive) {
    // A panel is visible only under an active canvas, and hiding the last panel switches that
    // canvas off, so showing one switches it on again.
    if (canvas) canvas->SetActive(true);
    panel->gameObject().SetActive(true);
    return true;
  }
  bool otherShown = false;
  // The panel being hidden is still active here, so it is left out by name; otherwise it would
  // keep the canvas on.
  for (const auto& [other, ref] : uiPanels)
    if (other != name && ref && ref->gameObject().activeSelf()) otherShown = true;
  if (!otherShown && canvas) canvas->SetActive(false);
  panel->gameObject().SetActive(false);
  return true;
}

engine::GameObject* UIManager::ShowUI(const std::string& name) {
  if (!IsActive(name, true)) return nullptr;
  if (name == UIPanelName::UI_PANEL_MENU || name == UIPanelName::UI_PANEL_SPIN) {
    AdapterShowSetup();
    if (auto* adapter = AdapterController::Instance(); adapter && name == UIPanelName::UI_PANEL_SPIN)
      adapter->Hide(AdapterUIType::AdapterUITypeTree);
  }
  // With the menu open the game is already paused and the decorations are in front, so a panel
  // opened from it changes neither.
  if (PausesOutsideMenu(name) && !PanelShown(UIPanelName::UI_PANEL_MENU)) AdapterShowSetup();
  BaseUIPanel* panel = GetUIPanel(name);
  return panel ? &panel->gameObject() : nullptr;
}

void UIManager::HideUI(const std::string& name) {
  if (!IsActive(name, false)) return;
  if (name == UIPanelName::UI_PANEL_MENU || name == UIPanelName::UI_PANEL_SPIN) {
    AdapterHideSetup();
    if (auto* adapter = AdapterController::Instance(); adapter && name == UIPanelName::UI_PANEL_SPIN)
      adapter->Show(AdapterUIType::AdapterUITypeTree);
  }
  // Fruits closed while the menu is still shown must not restart the game under it; closing the
  // menu does that.
  if (PausesOutsideMenu(name) && !PanelShown(UIPanelName::UI_PANEL_MENU)) AdapterHideSetup();
}

void UIManager::AdapterShowSetup() {
  if (auto* adapter = AdapterController::Instance()) adapter->BringMiddleToFront();
  GameTool::PauseGame();
}

void UIManager::AdapterHideSetup() {
  if (auto* adapter = AdapterController::Instance()) adapter->BringMiddleToBack();
  GameTool::RestartGame();
}
