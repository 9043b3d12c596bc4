#pragma once
// The scene owns every game object and runs the frame:
//   systems' BeginFrame (input) -> Start of new components -> fixed steps (FixedUpdate of all, then
//   each system's PhysicsStep: the Box2D step and its contact callbacks) -> Update -> due routines
//   and invokes -> tweens -> end-of-frame destruction -> systems' EndFrame (settings flush).
// Drawing is the front end's business after Frame().
//
// Awake runs when a component is added to an active object, or when its object first becomes
// active. Inside an AwakeBatch (scene building, prefab instantiation) Awake and OnEnable wait until
// the batch closes, so that factories can set fields first.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/CallbackTraits.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/SlotList.h"

namespace engine {

class TweenManager;

// A piece of the engine that takes part in the frame (input, physics, settings, ...).
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  virtual void BeginFrame(Scene&) {}
  virtual void PhysicsStep(Scene&, float /*dt*/) {}
  virtual void EndFrame(Scene&) {}
  virtual void OnObjectDestroyed(GameObject&) {}
};

namespace detail {
// Whether a system class has its own hook (the scene calls only those).
BRICKFALL_OWN_MEMBER_TRAIT(OwnsBeginFrame, SceneSystem, BeginFrame, void(Scene&))
BRICKFALL_OWN_MEMBER_TRAIT(OwnsPhysicsStep, SceneSystem, PhysicsStep, void(Scene&, float))
BRICKFALL_OWN_MEMBER_TRAIT(OwnsEndFrame, SceneSystem, EndFrame, void(Scene&))
BRICKFALL_OWN_MEMBER_TRAIT(OwnsObjectDestroyed, SceneSystem, OnObjectDestroyed, void(GameObject&))

struct SystemHooks {
  bool beginFrame = true, physicsStep = true, endFrame = true, objectDestroyed = true;
};
// Exact only when T is the object's own class (a class that may be derived further gets all).
template <class T>
constexpr SystemHooks HooksOf(bool exact) {
  if (!exact) return {};
  return {OwnsBeginFrame<T>::value, OwnsPhysicsStep<T>::value, OwnsEndFrame<T>::value,
          OwnsObjectDestroyed<T>::value};
}
}  // namespace detail

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The scene being played; static look-ups (FindComponent, NotificationCenter, ...) use it.
  static Scene* Current();
  static void SetCurrent(Scene* scene);

  GameObject& CreateGameObject(std::string name, GameObject* parent = nullptr);
  // Marks at once (references test false, no more callbacks); removes at the end of the frame.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  void Destroy(GameObject& object, float delaySeconds);

  // Runs one frame of unscaledDelta seconds.
  void Frame(float unscaledDelta);
  // Runs the end-of-frame work now (used after building outside the loop).
  void FlushDestroyed();

  template <class T>
  void AddSystem(T& system) {
    AddSystem(system, detail::HooksOf<T>(std::is_final_v<T>));
  }
  void RemoveSystem(SceneSystem& system);
  // A system the scene owns, created and added on first request (one physics world per scene).
  // Owned systems outlive every object of the scene.
  template <class T>
  T& GetOrCreateSystem();
  TweenManager& tweens() { return *mTweens; }

  // Look-ups over live objects. Find and FindWithTag see only active objects.
  GameObject* Find(std::string_view name) const;
  GameObject* FindIncludingInactive(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

  // Top-level objects in creation order.
  std::vector<GameObject*> RootObjects() const;
  size_t objectCount() const { return mObjects.liveCount(); }

  // Whether this frame brought input: components that update on input only are not updated in a
  // frame without. Told by the input system as a frame begins; on until told otherwise.
  void SetFrameHasInput(bool has);

  // Awake/OnEnable deferral while building; nests.
  void BeginAwakeBatch() { ++mAwakeBatch; }
  void EndAwakeBatch();

 private:
  friend class GameObject;
  friend class Component;

  struct RoutineEntry {
    Ref<Component> owner;
    Routine routine;
    // The routine's wait as of its last resume, and whether it has ended: the loops test these
    // instead of the routine's frame.
    Routine::Wait wait;
    bool finished = false;
  };
  // An update list entry, and whether its component may run (in the pointer's low bit): the loops
  // pass over entries asleep without reading their components. An entry is awake when added and
  // whenever its component may have started to run again (WakeRunner); a loop that finds its
  // component not running puts it to sleep. A hole is asleep.
  struct Runner {
    uintptr_t bits = 0;
    Runner() = default;
    Runner(std::nullptr_t) {}
    explicit Runner(Component* c) : bits(reinterpret_cast<uintptr_t>(c) | 1) {}
    Component* get() const { return reinterpret_cast<Component*>(bits & ~uintptr_t{1}); }
    explicit operator bool() const { return bits != 0; }
    bool awake() const { return bits & 1; }
    void Wake() { bits |= 1; }
    void Sleep() { bits &= ~uintptr_t{1}; }
  };
  static_assert(alignof(Component) > 1);
  static constexpr double kNever = 1e300;
  struct InvokeEntry {
    Ref<Component> owner;
    std::function<void()> action;
    double nextTime;
    float rate;  // 0: once
    bool ownedByComponent;
    bool cancelled = false;
  };

  // Added again with exact hooks, a system leaves the lists of the hooks it does not have.
  void AddSystem(SceneSystem& system, detail::SystemHooks hooks);
  std::array<std::vector<SceneSystem*>*, 5> SystemLists() {
    return {&mSystems, &mBeginFrameSystems, &mPhysicsSystems, &mEndFrameSystems, &mDestroyWatchers};
  }
  void Register(Component& c);
  void UpdatingChanged(Component& c);
  // After a component may have started to run.
  void WakeRunner(Component& c) {
    if (c.mHasUpdate || c.mHasFixedUpdate) WakeRunners(c);
  }
  void WakeRunners(Component& c);
  void InputOnlyChanged(Component& c);
  // Its run flags made again from its state, and its entries woken.
  void RefreshRunner(Component& c);
  void ActivateComponent(Component& c);  // Awake (once) and OnEnable when active and enabled
  void DeactivateComponent(Component& c);
  // Their work, inlined where an object's components switch together.
  void SwitchOn(Component& c);
  void SwitchOff(Component& c);
  void OnHierarchyActiveChanged(GameObject& root);
  void RunStarts();
  void RunFixedStep();
  // Whether a component on an update list is called: started, and enabled on an active object
  // (OnEnable delivered, so the object need not be looked at), and not destroyed.
  static bool Runs(const Component& c) { return c.mRuns; }
  static bool RunsFixed(const Component& c) { return c.mRunsFixed; }
  void RunRoutines();
  void RunInvokes();
  void RemoveDestroyed();
  void DeliverDestroy(Component& c);  // OnDisable (if enabled) then OnDestroy (if awoken)
  void StartRoutine(Component& owner, Routine routine);
  void ResumeRoutine(size_t index);
  void StopRoutines(const Component& owner);
  void AddInvoke(Component& owner, std::function<void()> action, float delay, float rate);
  void PushInvoke(InvokeEntry entry);
  void CancelInvokes(const Component& owner);
  void MarkDestroyed(GameObject& object);
  template <class Fn>
  void ForEachLiveComponent(Fn&& fn);

  // Creation order, live and pending removal; null entries are holes left by removal.
  SlotList<GameObject, &GameObject::mSlot, std::unique_ptr<GameObject>> mObjects;
  SlotList<Component, &Component::mSceneSlot> mComponents;
  SlotList<Component, &Component::mUpdateSlot, Runner> mUpdaters;      // with their own Update, updating
  SlotList<Component, &Component::mFixedSlot, Runner> mFixedUpdaters;  // with their own FixedUpdate
  // Marked, callbacks and removal due; the removal swaps them with the second list of each pair.
  std::vector<Component*> mDestroyedComponents, mRemovingComponents;
  std::vector<GameObject*> mDestroyedObjects, mRemovingObjects;
  std::vector<GameObject*> mTrimmedObjects;  // live objects that lost a component
  std::vector<GameObject*> mFlipped;         // OnHierarchyActiveChanged's list, reused
  std::vector<Component*> mPendingStart;
  std::vector<Ref<Component>> mInputOnly;  // components that update on input only
  bool mFrameHasInput = true;
  std::vector<Component*> mPendingAwake;
  std::vector<Component*> mSpareAwakeList;  // an empty list with room, for the next batch
  std::vector<RoutineEntry> mRoutines;
  bool mRoutinesToDrop = false;  // some routine finished or lost its owner
  size_t mFixedStepWaits = 0;    // entries waiting for the next fixed step
  std::vector<InvokeEntry> mInvokes;
  // The earliest time an invoke is due, and whether cancelled ones wait to be dropped: until
  // then a frame does not look at the invokes.
  double mNextInvokeDue = kNever;
  bool mInvokesToDrop = false;
  std::vector<SceneSystem*> mSystems;
  // Those of mSystems with each hook of their own, in the order they were added.
  std::vector<SceneSystem*> mBeginFrameSystems, mPhysicsSystems, mEndFrameSystems, mDestroyWatchers;
  std::vector<std::unique_ptr<SceneSystem>> mOwnedSystems;
  // Owned systems found before, by the requested class (every new collider asks for the world).
  std::vector<std::pair<const std::type_info*, void*>> mFoundSystems;  // the system as that class
  std::unique_ptr<TweenManager> mTweens;
  double mFixedAccumulator = 0;
  int mAwakeBatch = 0;
  bool mHasDestroyed = false;
};

// Finds a live, active object by name in the current scene and returns its component T.
template <class T>
T* FindComponent(std::string_view objectName) {
  Scene* s = Scene::Current();
  GameObject* g = s ? s->Find(objectName) : nullptr;
  return g ? g->GetComponent<T>() : nullptr;
}

inline void Destroy(GameObject& object) { object.scene().Destroy(object); }
inline void Destroy(Component& component) { component.scene().Destroy(component); }

// Opens an Awake batch for the current scope.
class AwakeBatch {
 public:
  explicit AwakeBatch(Scene& scene) : mScene(scene) { mScene.BeginAwakeBatch(); }
  ~AwakeBatch() { mScene.EndAwakeBatch(); }
  AwakeBatch(const AwakeBatch&) = delete;
  AwakeBatch& operator=(const AwakeBatch&) = delete;

 private:
  Scene& mScene;
};

template <class T>
T& Scene::GetOrCreateSystem() {
  for (const auto& [type, system] : mFoundSystems)
    if (type == &typeid(T)) return *static_cast<T*>(system);
  for (auto& s : mOwnedSystems)
    if (auto* t = dynamic_cast<T*>(s.get())) {
      mFoundSystems.emplace_back(&typeid(T), t);
      return *t;
    }
  std::unique_ptr<T> owned;
  if constexpr (std::is_constructible_v<T, Scene&>)
    owned = std::make_unique<T>(*this);
  else
    owned = std::make_unique<T>();
  T& ref = *owned;
  mOwnedSystems.push_back(std::move(owned));
  AddSystem(ref, detail::HooksOf<T>(true));
  return ref;
}

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
  for (Component* c : mComponents) {
    if (!c || !c->IsAlive() || (!includeInactive && !c->gameObject().activeInHierarchy())) continue;
    if (auto* t = detail::CastByType<T>(c)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (Component* c : mComponents) {
    if (!c || !c->IsAlive() || (!includeInactive && !c->gameObject().activeInHierarchy())) continue;
    if (auto* t = detail::CastByType<T>(c)) out.push_back(t);
  }
  return out;
}

}  // namespace engine
