/*
 * Passes a component's requests on to its object and scene, and keeps the switches that decide
 * which callbacks it gets. A switch stores its flag before it notifies the scene or transform, so
 * they see the new state. The scene is reached through the owning object, so the timers and
 * coroutines need an attached component.
 */
#include "engine/core/Component.h"

#include "engine/core/Scene.h"

namespace engine {

Transform& Component::transform() const { return mGameObject->transform(); }
Scene& Component::scene() const { return mGameObject->scene(); }
const std::string& Component::name() const { return mGameObject->name(); }

void Component::SetEnabled(bool on) {
  if (mEnabled == on) return;
  mEnabled = on;
  mGameObject->transform().NotifyFollower();
  // On an inactive or destroyed owner the flag is kept, but no callback is due now.
  if (!mGameObject->activeInHierarchy() || mDestroyed) return;
  if (on)
    scene().ActivateComponent(*this);
  else if (mEnabledCalled) {
    // Cleared before OnDisable runs, so the scene's loops already skip the component during its
    // own callback. Had OnEnable not been delivered, there would be nothing to match.
    mEnabledCalled = false;
    RefreshRuns();
    OnDisable();
  }
}

void Component::SetUpdating(bool on) {
  if (mUpdating == on) return;
  mUpdating = on;
  if (mHasUpdate && !mDestroyed) scene().UpdatingChanged(*this);
}

void Component::SetHearingStays(bool on) {
  if (mHearsStays == on) return;
  mHearsStays = on;
  // Without its own stays the switch changes nothing that is heard.
  if (mHasCollisionStay) mGameObject->transform().NotifyStaysSwitched(*this, on);
}

void Component::SetFixedUpdating(bool on) {
  mFixedUpdating = on;
  RefreshRuns();
  // Unlike the other switches, this one tests for an owner, so it also works before the component
  // is attached.
  if (on && mGameObject) scene().WakeRunner(*this);
}

void Component::SetUpdatingOnInputOnly(bool on) {
  if (mUpdatesOnInputOnly == on) return;
  mUpdatesOnInputOnly = on;
  if (!mDestroyed) scene().InputOnlyChanged(*this);
}

void Component::StartCoroutine(Routine routine) { scene().StartRoutine(*this, std::move(routine)); }
void Component::StopAllCoroutines() { scene().StopRoutines(*this); }

void Component::Invoke(std::function<void()> action, float delay) {
  scene().AddInvoke(*this, std::move(action), delay, 0);
}
void Component::InvokeRepeating(std::function<void()> action, float delay, float rate) {
  scene().AddInvoke(*this, std::move(action), delay, rate);
}
void Component::CancelInvoke() { scene().CancelInvokes(*this); }

}  // namespace engine
