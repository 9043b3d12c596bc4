/*
 * Builds tweens from getter and setter functions and registers them with a scene's manager, which
 * then runs them. Vec3 tweens use the manager of the object's own scene; float, colour, timer and
 * sequence builders use the current scene's. The getter is first called when the tween starts, so
 * building one does not move anything yet.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Scene.h"

namespace engine {
namespace {
TweenManager& ManagerOf(const GameObject& g) { return g.scene().tweens(); }
// The result is used without a check, so a scene must be current whenever a builder that relies on
// it is called.
TweenManager& CurrentManager() { return Scene::Current()->tweens(); }

Tween& Vec3Tween(GameObject& g, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float d) {
  return ManagerOf(g).Make<ValueTween<Vec3>>(std::move(get), std::move(set), to, d).SetTarget(g);
}
}  // namespace

Tween& MoveTo(GameObject& g, Vec3 world, float duration) {
  // The lambdas keep a raw pointer to the transform. SetTarget ties the tween to the object, and
  // the manager checks that it is alive before each move.
  Transform* t = &g.transform();
  return Vec3Tween(
      g, [t] { return t->position(); }, [t](Vec3 v) { t->SetPosition(v); }, world, duration);
}

Tween& LocalMoveTo(GameObject& g, Vec3 local, float duration) {
  Transform* t = &g.transform();
  return Vec3Tween(
      g, [t] { return t->localPosition(); }, [t](Vec3 v) { t->SetLocalPosition(v); }, local, duration);
}

Tween& LocalMoveXTo(GameObject& g, float x, float duration) {
  Transform* t = &g.transform();
  return FloatTo(
      g, [t] { return t->localPosition().x; },
      [t](float v) {
        // The position is read again on each step and only x is replaced, so a separate tween can
        // drive y at the same time.
        Vec3 p = t->localPosition();
        t->SetLocalPosition({v, p.y, p.z});
      },
      x, duration);
}

Tween& LocalMoveYTo(GameObject& g, float y, float duration) {
  Transform* t = &g.transform();
  return FloatTo(
      g, [t] { return t->localPosition().y; },
      [t](float v) {
        Vec3 p = t->localPosition();
        t->SetLocalPosition({p.x, v, p.z});
      },
      y, duration);
}

Tween& ScaleTo(GameObject& g, Vec3 scale, float duration) {
  Transform* t = &g.transform();
  return Vec3Tween(
      g, [t] { return t->localScale(); }, [t](Vec3 v) { t->SetLocalScale(v); }, scale, duration);
}

Tween& ScaleTo(GameObject& g, float scale, float duration) {
  return ScaleTo(g, Vec3{scale, scale, scale}, duration);
}

Tween& RotateTo(GameObject& g, float degrees, float duration) {
  Transform* t = &g.transform();
  // Degrees are blended as plain numbers, without taking the shorter way round: from 350 to 10,
  // eased progress 0.5 gives 180.
  return FloatTo(
      g, [t] { return t->localRotation(); }, [t](float v) { t->SetLocalRotation(v); }, degrees, duration);
}

Tween& FloatTo(const Object& target, std::function<float()> get, std::function<void(float)> set, float to,
               float duration) {
  return CurrentManager()
      .Make<ValueTween<float>>(std::move(get), std::move(set), to, duration)
      .SetTarget(target);
}

Tween& ColorTo(const Object& target, std::function<Color()> get, std::function<void(Color)> set, Color to,
               float duration) {
  return CurrentManager()
      .Make<ValueTween<Color>>(std::move(get), std::move(set), to, duration)
      .SetTarget(target);
}

Tween& DelayedCall(float delay, std::function<void()> action, bool unscaledTime) {
  // An empty tween of length `delay` whose completion is the call.
  struct Timer : Tween {
    explicit Timer(float d) : Tween(d) {}
    void Apply(float) override {}
  };
  // The wait is the tween's duration, not its delay setting. No target is set, so the timer does
  // not end with any object; a zero wait fires on the next step.
  return CurrentManager().Make<Timer>(delay).SetUpdate(unscaledTime).OnComplete(std::move(action));
}

// Add the items before the manager's next step: an empty sequence has zero length and completes at
// once.
Sequence& NewSequence() { return CurrentManager().Make<Sequence>(); }

void KillTweens(GameObject& target, bool complete) { ManagerOf(target).KillAll(target, complete); }

}  // namespace engine
