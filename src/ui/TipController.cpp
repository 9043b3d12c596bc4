#include "ui/TipController.h"

#include "common/GameTool.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "ui/CanvasManager.h"

void TipController::ShowTip(const std::string& tip, float delay) {
  if (engine::GameObject* label = gameObject().FindDeep(LABEL_NAME))
    if (auto* text = label->GetComponent<engine::Text>()) text->text = tip;
  engine::Ref<engine::GameObject> canvas(gameObject());
  engine::DelayedCall(delay, [canvas] {
    if (canvas) canvas->SetActive(false);
  }).SetTarget(gameObject());
}

void GameTool::ShowTip(const std::string& tip, float delay) {
  CanvasManager* registry = CanvasManager::Instance();
  engine::GameObject* canvas = registry ? registry->GetCanvas(CanvasManager::TIP_CANVAS) : nullptr;
  TipController* toast = canvas ? canvas->GetComponent<TipController>() : nullptr;
  if (!toast) return;
  canvas->SetActive(true);
  toast->ShowTip(tip, delay);
}
