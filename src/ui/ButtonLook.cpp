/*
 * Keeps a button's interactable flag and the alpha of its graphics in step; only direct children
 * are dimmed, not deeper descendants.
 */
#include "ui/ButtonLook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace ButtonLook {
namespace {
void SetAlpha(const engine::GameObject& go, float alpha) {
  // Writes the alpha alone, so a tint set elsewhere survives.
  for (engine::Graphic* graphic : go.GetComponents<engine::Graphic>()) graphic->color.a = alpha;
}
}  // namespace

void SetEnabled(engine::GameObject& button, bool enable) {
  if (auto* b = button.GetComponent<engine::Button>()) b->interactable = enable;
  const float alpha = enable ? ENABLED_ALPHA : DISABLED_ALPHA;
  SetAlpha(button, alpha);
  for (const engine::GameObject* child : button.children()) SetAlpha(*child, alpha);
}
}  // namespace ButtonLook
