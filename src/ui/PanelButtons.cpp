/*
 * Resolves a name below a panel to its button and adds the handler to that button's click
 * listeners.
 */
#include "ui/PanelButtons.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace PanelButtons {
bool OnClick(engine::GameObject& root, const std::string& name, std::function<void()> handler) {
  engine::GameObject* go = root.FindDeep(name);
  auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
  if (!button) {
    // One message covers both a missing object and an object without a button.
    engine::Log::Warn("panel " + root.name() + ": no button " + name);
    return false;
  }
  button->onClick.AddListener(std::move(handler));
  return true;
}
}  // namespace PanelButtons
