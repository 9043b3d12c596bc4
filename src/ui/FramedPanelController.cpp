#include "ui/FramedPanelController.h"

#include "ui/UIManager.h"

void FramedPanelController::Start() {
  Find(gameObject());
  if (UIEventTrigger* close = GetTrigger(CLOSE_NAME))
    close->onPointerClick.AddListener([this] { OnClose(); });
}

void FramedPanelController::OnClose() {
  if (auto* ui = UIManager::Instance()) ui->HideUI(mPanelName);
}
