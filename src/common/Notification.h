#pragma once
// One announcement through the notification center: who posted it, its name (also the name of the
// handler that receives it) and an optional integer payload.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

struct Notification {
  engine::Ref<engine::Component> sender;
  std::string name;
  std::optional<int> data;

  Notification(engine::Component* aSender, std::string aName) : sender(aSender), name(std::move(aName)) {}
  Notification(engine::Component* aSender, std::string aName, std::optional<int> aData)
      : sender(aSender), name(std::move(aName)), data(aData) {}
};
