#pragma once
// Pointer-event relay for panel buttons: begin-drag, drag, end-drag, click and pointer-up call
// their listener lists (without the pointer data); other events keep the base behaviour.
#include "engine/ui/EventTrigger.h"
#include "engine/ui/UIEvent.h"

class UIEventTrigger : public engine::EventTrigger {
 public:
  engine::UIEvent onBeginDrag, onDrag, onEndDrag, onPointerClick, onPointerUp;

  void OnBeginDrag(engine::PointerEventData&) override { onBeginDrag.Invoke(); }
  void OnDrag(engine::PointerEventData&) override { onDrag.Invoke(); }
  void OnEndDrag(engine::PointerEventData&) override { onEndDrag.Invoke(); }
  void OnPointerClick(engine::PointerEventData&) override { onPointerClick.Invoke(); }
  void OnPointerUp(engine::PointerEventData&) override { onPointerUp.Invoke(); }
};
