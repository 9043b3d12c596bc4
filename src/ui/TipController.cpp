/*
 * Writes toasts and closes them by timer or on request. The GameTool functions look the toast up
 * through CanvasManager on each call and do nothing when the registry, the canvas or its component
 * is absent.
 */
#include "ui/TipController.h"

#include "common/GameTool.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "ui/CanvasManager.h"

namespace {
engine::Text* Label(engine::GameObject& canvas) {
  engine::GameObject* label = canvas.FindDeep(TipController::LABEL_NAME);
  return label ? label->GetComponent<engine::Text>() : nullptr;
}
}  // namespace

void TipController::ShowTip(const std::string& tip, float delay) {
  if (engine::Text* text = Label(gameObject())) text->text = tip;
  engine::Ref<engine::GameObject> canvas(gameObject());
  // Ties the timer to this tip: if tip A gets number 1 and tip B number 2, A's timer finds 1 != 2
  // and leaves B showing.
  const unsigned shown = ++mShown;
  engine::DelayedCall(delay, [canvas, shown, this] {
    // The Ref is tested before mShown is read, because this component lives on that canvas.
    if (canvas && shown == mShown) canvas->SetActive(false);
  }).SetTarget(gameObject());
}

void TipController::HideTip(const std::string& tip) {
  engine::Text* text = Label(gameObject());
  if (gameObject().activeSelf() && text && text->text == tip) gameObject().SetActive(false);
}

namespace {
TipController* Toast() {
  CanvasManager* registry = CanvasManager::Instance();
  engine::GameObject* canvas = registry ? registry->GetCanvas(CanvasManager::TIP_CANVAS) : nullptr;
  return canvas ? canvas->GetComponent<TipController>() : nullptr;
}
}  // namespace

void GameTool::ShowTip(const std::string& tip, float delay) {
  TipController* toast = Toast();
  if (!toast) return;
  toast->gameObject().SetActive(true);
  toast->ShowTip(tip, delay);
}

void GameTool::HideTip(const std::string& tip) {
  if (TipController* toast = Toast()) toast->HideTip(tip);
}
