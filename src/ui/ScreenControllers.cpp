#include "ui/ScreenControllers.h"

#include "common/UIPanelName.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "ui/CanvasManager.h"
#include "ui/UIManager.h"

void StartController::Start() {
  if (auto* ui = UIManager::Instance()) ui->Init();
  if (engine::GameObject* ui = scene().Find(CanvasManager::UI_CANVAS)) ui->SetActive(false);
}

float UICanvasController::MatchFor(float screenWidth, float screenHeight) {
  return screenWidth / screenHeight < 0.5625f ? 0.f : 1.f;
}

void UICanvasController::Start() {
  if (auto* scaler = GetComponent<engine::CanvasScaler>())
    scaler->matchWidthOrHeight = MatchFor(static_cast<float>(engine::Input::screenWidth()),
                                          static_cast<float>(engine::Input::screenHeight()));
}

void MenuCanvasController::OpenMenu() {
  if (auto* ui = UIManager::Instance()) ui->ShowUI(UIPanelName::UI_PANEL_AD_TIP);
}
