/*
 * Prepares panels and canvases at start; a step whose manager, canvas or scaler is not found is
 * skipped.
 */
#include "ui/ScreenControllers.h"

#include "common/UIPanelName.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "ui/CanvasManager.h"
#include "ui/UIManager.h"

void StartController::Start() {
  if (auto* ui = UIManager::Instance()) ui->Init();
  // Comes after Init, so the panels are registered before their canvas is switched off.
  if (engine::GameObject* ui = scene().Find(CanvasManager::UI_CANVAS)) ui->SetActive(false);
}

void UICanvasController::Awake() {
  if (auto* scaler = GetComponent<engine::CanvasScaler>())
    scaler->screenMatchMode = engine::ScreenMatchMode::Expand;
}

void MenuCanvasController::OpenMenu() {
  if (auto* ui = UIManager::Instance()) ui->ShowUI(UIPanelName::UI_PANEL_AD_TIP);
}
