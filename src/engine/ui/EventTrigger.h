/*
 * Each On... handler hands its own event type to Run, which goes through the shared triggers list
 * in order and calls the entries registered under that type.
 */
#pragma once
// Runs the listeners registered for each pointer event on its object. Subclasses may override the
// On... methods; the base versions run the entries of that event type.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

// All six interfaces are implemented whatever triggers holds, so a lookup by interface finds a
// handler here even for an event that has no entry.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  using Callback = std::function<void(PointerEventData&)>;

  struct Entry {
    EventTriggerType eventID;
    Callback callback;
  };
  std::vector<Entry> triggers;

  void AddListener(EventTriggerType type, Callback callback) {
    triggers.push_back({type, std::move(callback)});
  }

  void OnPointerDown(PointerEventData& e) override { Run(EventTriggerType::PointerDown, e); }
  void OnPointerUp(PointerEventData& e) override { Run(EventTriggerType::PointerUp, e); }
  void OnPointerClick(PointerEventData& e) override { Run(EventTriggerType::PointerClick, e); }
  void OnBeginDrag(PointerEventData& e) override { Run(EventTriggerType::BeginDrag, e); }
  void OnDrag(PointerEventData& e) override { Run(EventTriggerType::Drag, e); }
  void OnEndDrag(PointerEventData& e) override { Run(EventTriggerType::EndDrag, e); }

 protected:
  void Run(EventTriggerType type, PointerEventData& e) {
    // Iterating a copy lets a callback call AddListener, which may reallocate triggers; an entry
    // added that way first runs at the next event.
    const auto snapshot = triggers;
    // Entries with an empty callback are skipped, because calling an empty std::function throws
    // std::bad_function_call.
    for (const Entry& entry : snapshot)
      if (entry.eventID == type && entry.callback) entry.callback(e);
  }
};

}  // namespace engine
