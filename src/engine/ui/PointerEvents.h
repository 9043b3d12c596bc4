#pragma once
// Pointer events that the event system sends to components implementing these interfaces. The
// event goes to the top-most UI element under the pointer, or the nearest parent that handles it.
#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct PointerEventData {
  int pointerId = -1;  // -1 the mouse, else the finger id
  Vec2 position;       // screen pixels, bottom left origin
  Vec2 pressPosition;
  Vec2 delta;  // since the last event of this pointer
  bool dragging = false;
  GameObject* pointerPress = nullptr;  // the object the press went to
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& event) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& event) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& event) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& event) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& event) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& event) = 0;
};

}  // namespace engine
