#include "ui/TipController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

void TipController::ShowTip(const std::string& tip, float delay) {
  if (engine::GameObject* label = gameObject().FindDeep(LABEL_NAME))
    if (auto* text = label->GetComponent<engine::Text>()) text->text = tip;
  engine::Ref<engine::GameObject> canvas(gameObject());
  engine::DelayedCall(delay, [canvas] {
    if (canvas) canvas->SetActive(false);
  }).SetTarget(gameObject());
}
