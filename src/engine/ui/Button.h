#pragma once
// Calls its click listeners when clicked while interactable. Put it on an object whose Image (or
// another raycast target below it) receives the pointer.
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Component, public IPointerClickHandler {
 public:
  bool interactable = true;
  UIEvent onClick;

  void OnPointerClick(PointerEventData&) override {
    if (interactable && isActiveAndEnabled()) onClick.Invoke();
  }
};

}  // namespace engine
