#pragma once
// Base of every panel controller: registers the panel's pointer-event triggers by object name.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/UIEventTrigger.h"

class BaseUIPanel : public engine::Component {
 public:
  std::map<std::string, engine::Ref<UIEventTrigger>> items;

  void Start() override { Find(gameObject()); }
  void Init() { Find(gameObject()); }
  // Pre-order walk of t's subtree; the first trigger met for a name wins.
  void Find(engine::GameObject& t);
  UIEventTrigger* GetTrigger(const std::string& name) const;
};
