/*
 * Wires the close control from the triggers that Find has just registered, so Find has to run
 * first.
 */
#include "ui/FramedPanelController.h"

#include "ui/UIManager.h"

void FramedPanelController::Start() {
  Find(gameObject());
  mbtnClose = GetTrigger(mControlName);
  if (mbtnClose) mbtnClose->onPointerClick.AddListener([this] { OnCloseBtnClicked(); });
}

void FramedPanelController::OnClose() {
  if (auto* ui = UIManager::Instance()) ui->HideUI(mPanelName);
}
