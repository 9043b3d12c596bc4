/*
 * Turns mouse and touch input into pointer events on UI objects. At the start of a frame each
 * pointer is pressed, moved or released; a press picks the target objects from a raycast and
 * stores them under the pointer's id, and later moves and the release use those targets. Raycasts
 * go through the scene's root canvases from front to back. The hits of the latest press are kept
 * until the end of the frame, so other code can ask about the same point without a new search.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {
EventSystem* gCurrent = nullptr;

// The list is complete before any handler is called, so handlers that add components do not
// disturb the walk over them.
template <class Handler>
std::vector<Handler*> HandlersOn(const GameObject& object) {
  std::vector<Handler*> out;
  for (const auto& c : object.components())
    if (auto* h = dynamic_cast<Handler*>(c.get()); h && c->IsAlive() && c->isActiveAndEnabled())
      out.push_back(h);
  return out;
}

// The object itself or its nearest parent with a live handler of this kind.
template <class Handler>
GameObject* FindHandler(GameObject* from) {
  // This lets a press on a label inside a button reach the button. A Button that is not
  // interactable still counts as a handler, so it takes the click and nothing above it is asked.
  for (GameObject* g = from; g; g = g->parent())
    if (!g->destroyed() && !HandlersOn<Handler>(*g).empty()) return g;
  return nullptr;
}

template <class Handler, class Fn>
void Execute(const Ref<GameObject>& target, Fn&& call) {
  // Checked at the time of the call, because an earlier handler may have hidden the object since
  // it was chosen.
  if (!target || !target->activeInHierarchy()) return;
  for (Handler* h : HandlersOn<Handler>(*target)) call(*h);
}

void CollectRootCanvases(const GameObject& object, std::vector<Canvas*>& out) {
  if (!object.activeInHierarchy() || object.destroyed()) return;
  // Nested canvases are left out: their graphics are already in the root canvas's list and would
  // be hit twice.
  if (auto* c = object.GetComponent<Canvas>(); c && c->enabled() && c->isRootCanvas()) out.push_back(c);
  for (const GameObject* child : object.children()) CollectRootCanvases(*child, out);
}
}  // namespace

EventSystem::EventSystem(Scene& scene) : mScene(scene) {
  mScene.AddSystem(*this);
  gCurrent = this;
}

EventSystem::~EventSystem() {
  mScene.RemoveSystem(*this);
  // If a newer system has taken over as current, it must stay so when this one goes.
  if (gCurrent == this) gCurrent = nullptr;
}

EventSystem* EventSystem::current() { return gCurrent; }

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 point) const {
  // The press of this frame has just looked here: a second look (the board refusing a press
  // over the interface) reuses what it found.
  if (mPressFrame == Time::frameCount && point.x == mPressPoint.x && point.y == mPressPoint.y)
    return mPressHits;
  return Raycast(point);
}

std::vector<RaycastResult> EventSystem::Raycast(Vec2 point) const {
  std::vector<Canvas*> canvases;
  for (const GameObject* root : mScene.RootObjects()) CollectRootCanvases(*root, canvases);
  // Front first: higher sorting order, then later in the hierarchy.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  // The stable sort keeps hierarchy order among equals, and reversing flips both: A (0), B (0), C
  // (1) become C, B, A.
  std::reverse(canvases.begin(), canvases.end());
  const Vec2 screen = Canvas::CurrentScreen();
  std::vector<RaycastResult> hits;
  for (Canvas* canvas : canvases) {
    // Input runs before this frame's drawing, so rects are placed here to match the screen size
    // used for the hit test.
    canvas->Layout();
    const std::vector<Graphic*> graphics = canvas->GraphicsInDrawOrder();
    // Walks backwards so that the graphic drawn last, which lies on top, is the first hit.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it)
      if ((*it)->raycastTarget && (*it)->ContainsScreenPoint(point, screen))
        hits.push_back({&(*it)->gameObject(), *it});
  }
  return hits;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  // Id -1 stands for the mouse; other ids are matched against current touches, and an unknown
  // finger counts as not over anything.
  if (pointerId == -1) return !RaycastAll(Input::mousePosition()).empty();
  for (int i = 0; i < Input::touchCount(); ++i)
    if (Input::GetTouch(i).fingerId == pointerId) return !RaycastAll(Input::GetTouch(i).position).empty();
  return false;
}

GameObject* EventSystem::TopHit(Vec2 position) const {
  auto hits = RaycastAll(position);
  return hits.empty() ? nullptr : hits.front().gameObject;
}

void EventSystem::BeginFrame(Scene&) {
  // A held button still goes through the full path even when the frame is quiet. The set of taken
  // presses covers one frame only, so it is emptied either way.
  if (Input::FrameIsQuiet() && !Input::GetMouseButton(0)) {
    if (!mPressesTaken.empty()) mPressesTaken.clear();
    return;
  }
  mPressesTaken.clear();
  const Vec2 mouse = Input::mousePosition();
  // Down is handled before held and up, so a press and release reported in the same frame still
  // make a full click.
  if (Input::GetMouseButtonDown(0)) Press(-1, mouse);
  if (Input::GetMouseButton(0)) Move(-1, mouse);
  if (Input::GetMouseButtonUp(0)) Release(-1, mouse);
  for (int i = 0; i < Input::touchCount(); ++i) {
    const Touch t = Input::GetTouch(i);
    switch (t.phase) {
      case TouchPhase::Began:
        Press(t.fingerId, t.position);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        Move(t.fingerId, t.position);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        Release(t.fingerId, t.position);
        break;
    }
  }
}

void EventSystem::EndFrame(Scene&) {
  // The kept hits hold raw pointers to objects and graphics, so they must not outlive the frame.
  mPressFrame = -1;
  mPressHits.clear();
}

void EventSystem::Press(int id, Vec2 position) {
  PointerState& p = mPointers[id];
  // Starts from a fresh state, so nothing remains from an earlier press with the same id.
  p = PointerState{};
  p.data.pointerId = id;
  p.data.position = p.data.pressPosition = position;
  // Stored before any handler runs, so a handler that asks about this point gets the same hits.
  mPressHits = Raycast(position);
  mPressFrame = Time::frameCount;
  mPressPoint = position;
  GameObject* hit = mPressHits.empty() ? nullptr : mPressHits.front().gameObject;
  if (hit) mPressesTaken.insert(id);
  p.pressHit = hit;
  // Each kind of target is looked up separately: a press on a button inside a draggable list can
  // click the button and drag the list.
  p.downTarget = FindHandler<IPointerDownHandler>(hit);
  p.clickTarget = FindHandler<IPointerClickHandler>(hit);
  p.dragTarget = FindHandler<IDragHandler>(hit);
  if (!p.dragTarget) p.dragTarget = FindHandler<IBeginDragHandler>(hit);
  p.data.pointerPress = p.clickTarget ? p.clickTarget.get() : p.downTarget.get();
  Execute<IPointerDownHandler>(p.downTarget, [&](IPointerDownHandler& h) { h.OnPointerDown(p.data); });
}

void EventSystem::Move(int id, Vec2 position) {
  auto it = mPointers.find(id);
  // A pointer whose press was not seen has no state and is ignored.
  if (it == mPointers.end()) return;
  PointerState& p = it->second;
  p.data.delta = position - p.data.position;
  p.data.position = position;
  if (!p.dragTarget) return;
  // Distance is measured from the press, not from the last move, so a slow drag made of tiny steps
  // still begins. The frame that crosses the threshold sends the begin event and then its own drag
  // event.
  if (!p.data.dragging && (position - p.data.pressPosition).Length() >= kDragThreshold) {
    p.data.dragging = true;
    Execute<IBeginDragHandler>(p.dragTarget, [&](IBeginDragHandler& h) { h.OnBeginDrag(p.data); });
  }
  if (p.data.dragging && (p.data.delta.x != 0 || p.data.delta.y != 0))
    Execute<IDragHandler>(p.dragTarget, [&](IDragHandler& h) { h.OnDrag(p.data); });
}

void EventSystem::Release(int id, Vec2 position) {
  auto it = mPointers.find(id);
  if (it == mPointers.end()) return;
  // Copied out and erased before any handler runs, so p stays valid whatever the handlers do to
  // the map.
  PointerState p = it->second;
  mPointers.erase(it);
  p.data.delta = position - p.data.position;
  p.data.position = position;
  // The up event belongs to the object that was pressed, even when the pointer has since left it.
  Ref<GameObject> upTarget = p.pressHit ? FindHandler<IPointerUpHandler>(p.pressHit.get()) : nullptr;
  Execute<IPointerUpHandler>(upTarget, [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
  // A click needs the release to lead to the same handler object as the press, so sliding off a
  // button before letting go cancels it.
  if (p.clickTarget && FindHandler<IPointerClickHandler>(TopHit(position)) == p.clickTarget.get())
    Execute<IPointerClickHandler>(p.clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(p.data); });
  if (p.data.dragging)
    Execute<IEndDragHandler>(p.dragTarget, [&](IEndDragHandler& h) { h.OnEndDrag(p.data); });
}

}  // namespace engine
