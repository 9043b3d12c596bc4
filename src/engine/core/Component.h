#pragma once
// Behaviour attached to a game object. The scene calls the virtual callbacks; see Scene.h for the
// order within a frame.
#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class Collider2D;
struct Collision2D;
struct PointerEventData;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *mGameObject; }
  Transform& transform() const;
  Scene& scene() const;
  const std::string& name() const;

  // Disabled components get no Update, FixedUpdate or Start; their object's other components do.
  bool enabled() const { return mEnabled; }
  void SetEnabled(bool on);
  // Enabled and on an object active in the hierarchy.
  bool isActiveAndEnabled() const;
  // Whether the scene's update loop would call Update now, were the component updating: started,
  // OnEnable delivered and not destroyed (and, updating on input only, in a frame with input).
  bool runs() const { return mRuns; }
  // Whether the scene calls Update (on at first). A component with nothing to do for a while can
  // switch it off; switched on again, it updates after those already updating. Its other
  // callbacks, FixedUpdate included, go on either way.
  void SetUpdating(bool on);
  // Whether the physics world calls OnCollisionStay2D (on at first). A component that would
  // ignore stays for a while can switch them off.
  void SetHearingStays(bool on);
  // Whether the scene calls FixedUpdate (on at first). Switched off, the component keeps its
  // place: on again, it steps in the same order as before.
  void SetFixedUpdating(bool on);
  // Whether Update is called only in frames that bring input (a key or button that went down or
  // up, a touch, or a screen of a new size), for a component whose Update does nothing without.
  // Off at first; set from Awake on. The component keeps its place in the update order either way.
  void SetUpdatingOnInputOnly(bool on);

  template <class T>
  T* GetComponent() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnCollisionEnter2D(Collision2D&) {}
  virtual void OnCollisionStay2D(Collision2D&) {}
  // Whether the class has its own contact callbacks (the physics world calls only those, and
  // skips stays nobody hears); stays only while the component hears them.
  bool hasCollisionStay() const { return mHasCollisionStay && mHearsStays; }
  bool hasCollisionEnter() const { return mHasCollisionEnter; }
  bool hasTriggerEnter() const { return mHasTriggerEnter; }

  // Timed routines run until they finish, the component is destroyed or its object deactivated.
  // The routine runs at once up to its first wait.
  void StartCoroutine(Routine routine);
  void StopAllCoroutines();

  // Calls on scaled game time; they keep running while the object is inactive and end on
  // CancelInvoke or destruction. A rate of 0 calls once.
  void Invoke(std::function<void()> action, float delay);
  void InvokeRepeating(std::function<void()> action, float delay, float rate);
  void CancelInvoke();

 private:
  friend class GameObject;
  friend class Scene;

  GameObject* mGameObject = nullptr;
  bool mEnabled = true;
  bool mAwoken = false;
  bool mStarted = false;
  bool mEnabledCalled = false;  // OnEnable delivered and not yet matched by OnDisable
  bool mDestroyed = false;
  bool mDestroyDelivered = false;  // OnDisable/OnDestroy delivered
  // Whether the concrete class has its own Update / FixedUpdate: the scene walks only those.
  bool mHasUpdate = true;
  bool mUpdating = true;
  bool mHasFixedUpdate = true;
  bool mHasOnEnable = true, mHasOnDisable = true;  // pooled objects switch on and off often
  bool mFixedUpdating = true;
  bool mUpdatesOnInputOnly = false;
  bool mHasCollisionStay = true;
  bool mHearsStays = true;
  bool mHasCollisionEnter = true;
  bool mHasTriggerEnter = true;
  // Started, OnEnable delivered and not destroyed: what the scene's update loops test, kept in
  // one flag by every change of the three (and for the fixed step, with mFixedUpdating). The scene
  // also clears mRuns of a component that updates on input only when a frame without input comes.
  bool mRuns = false;
  bool mRunsFixed = false;
  void RefreshRuns() {
    mRuns = mStarted && mEnabledCalled && !mDestroyed;
    mRunsFixed = mRuns && mFixedUpdating;
  }
  bool mStartedRoutines = false;  // ever
  bool mAddedInvokes = false;     // ever
  // Places in the scene's lists.
  size_t mSceneSlot = 0, mUpdateSlot = 0, mFixedSlot = 0;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
  return mGameObject->GetComponent<T>();
}

inline bool Component::isActiveAndEnabled() const {
  return mEnabled && !mDestroyed && mGameObject->activeInHierarchy();
}
}  // namespace engine
