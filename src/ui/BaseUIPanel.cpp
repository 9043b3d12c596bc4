/*
 * Collects the triggers of an object tree into a name map and answers lookups from that map
 * without walking the tree again.
 */
#include "ui/BaseUIPanel.h"

#include "engine/core/GameObject.h"

void BaseUIPanel::Find(engine::GameObject& t) {
  if (auto* trigger = t.GetComponent<UIEventTrigger>()) items.try_emplace(t.name(), trigger);
  for (engine::GameObject* child : t.children())
    if (!child->destroyed()) Find(*child);
}

UIEventTrigger* BaseUIPanel::GetTrigger(const std::string& name) const {
  auto it = items.find(name);
  return it == items.end() ? nullptr : it->second.get();
}
