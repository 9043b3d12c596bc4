#pragma once
// Routes the pointer (mouse button 0 and each touch) to the UI: a press goes to the top-most
// raycast target under it (or the nearest parent with a handler), a release over the same
// element clicks it, a move of 10 pixels or more while pressed starts a drag.
// Add it to the scene after the InputSystem, so that it sees this frame's input.
#include <map>
#include <set>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;

struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
};

class EventSystem : public SceneSystem {
 public:
  static constexpr float kDragThreshold = 10;  // pixels

  // Joins `scene` and becomes the current event system until destroyed.
  explicit EventSystem(Scene& scene);
  ~EventSystem() override;
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  static EventSystem* current();

  // The UI elements under a screen point, top-most first. Asked again in the frame of a press at
  // that point, it answers what the press found.
  std::vector<RaycastResult> RaycastAll(Vec2 screenPoint) const;
  void RaycastAll(const PointerEventData& event, std::vector<RaycastResult>& results) const {
    results = RaycastAll(event.position);
  }
  // Whether a UI element lies under the mouse (-1) or the given finger.
  bool IsPointerOverGameObject(int pointerId = -1) const;
  // Whether this frame's press of the mouse (-1) or the given finger landed on a UI element. It is
  // decided at the press, before any handler runs, so a click that closes its panel still counts.
  bool PressTaken(int pointerId = -1) const { return mPressesTaken.count(pointerId) > 0; }

  void BeginFrame(Scene& scene) override;
  void EndFrame(Scene& scene) override;

 private:
  struct PointerState {
    PointerEventData data;
    Ref<GameObject> pressHit, downTarget, clickTarget, dragTarget;
  };
  void Press(int id, Vec2 position);
  void Move(int id, Vec2 position);
  void Release(int id, Vec2 position);
  GameObject* TopHit(Vec2 position) const;
  std::vector<RaycastResult> Raycast(Vec2 screenPoint) const;

  Scene& mScene;
  std::map<int, PointerState> mPointers;
  std::set<int> mPressesTaken;  // this frame's
  // What the latest press found under it, and when and where.
  std::vector<RaycastResult> mPressHits;
  long long mPressFrame = -1;
  Vec2 mPressPoint;
};

}  // namespace engine
