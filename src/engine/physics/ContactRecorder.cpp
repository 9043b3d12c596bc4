#include "engine/physics/ContactRecorder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BodyLink.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

bool Live(const Collider2D* c) { return c->IsAlive() && c->isActiveAndEnabled(); }

// Calls fn on every enabled component of the object, while the object stays alive and active.
template <class Fn>
void Deliver(GameObject& object, Fn&& fn) {
  const auto& components = object.components();
  for (size_t i = 0; i < components.size(); ++i) {
    if (object.destroyed() || !object.activeInHierarchy()) return;
    Component& c = *components[i];
    if (c.IsAlive() && c.enabled()) fn(c);
  }
}

// Whether an enabled component of the object hears OnCollisionStay2D.
bool HearsStay(const Collider2D* collider) {
  for (const auto& c : collider->gameObject().components())
    if (c->hasCollisionStay() && c->IsAlive() && c->enabled()) return true;
  return false;
}

// The same collision seen from the other side.
Collision2D Mirror(const Collision2D& seenByA) {
  Collision2D seenByB = seenByA;
  seenByB.collider = seenByA.otherCollider;
  seenByB.otherCollider = seenByA.collider;
  seenByB.rigidbody = seenByA.otherCollider->attachedRigidbody();
  seenByB.relativeVelocity = seenByA.relativeVelocity * -1.f;
  for (auto& p : seenByB.contacts) p.normal = p.normal * -1.f;
  return seenByB;
}
}  // namespace

GameObject& Collision2D::gameObject() const { return collider->gameObject(); }

ContactRecorder::Event ContactRecorder::Record(Kind kind, b2Contact& contact) {
  Event e{kind, ColliderOf(contact.GetFixtureA()), ColliderOf(contact.GetFixtureB()), {}};
  if (kind == Kind::TriggerEnter) return e;
  Collision2D& c = e.seenByA;
  c.collider = e.b;
  c.otherCollider = e.a;
  c.rigidbody = e.b->attachedRigidbody();
  const b2Body& bodyA = *contact.GetFixtureA()->GetBody();
  const b2Body& bodyB = *contact.GetFixtureB()->GetBody();
  c.relativeVelocity = ToVec2(bodyB.GetLinearVelocity() - bodyA.GetLinearVelocity());
  b2WorldManifold world;
  contact.GetWorldManifold(&world);
  c.contactCount = contact.GetManifold()->pointCount;
  // Box2D's normal points from A to B; A wants the one pointing toward itself.
  const Vec2 normal = ToVec2(-world.normal);
  for (int i = 0; i < c.contactCount; ++i)
    c.contacts[static_cast<size_t>(i)] = {ToUnits(world.points[i]), normal};
  return e;
}

void ContactRecorder::BeginContact(b2Contact* contact) {
  const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  mEvents.push_back(Record(trigger ? Kind::TriggerEnter : Kind::CollisionEnter, *contact));
  if (trigger) return;
  mBegun.push_back(contact);
  mTouching.push_back(contact);
}

void ContactRecorder::EndContact(b2Contact* contact) {
  if (auto at = std::find(mTouching.begin(), mTouching.end(), contact); at != mTouching.end())
    mTouching.erase(at);
}

void ContactRecorder::CollectStays() {
  std::sort(mBegun.begin(), mBegun.end());
  // Only the touching contacts, not every pair whose boxes overlap.
  for (b2Contact* c : mTouching) {
    if (!c->IsTouching() || !c->IsEnabled() || c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor())
      continue;
    if (std::binary_search(mBegun.begin(), mBegun.end(), c)) continue;
    if (!HearsStay(ColliderOf(c->GetFixtureA())) && !HearsStay(ColliderOf(c->GetFixtureB()))) continue;
    mEvents.push_back(Record(Kind::CollisionStay, *c));
  }
  mBegun.clear();
}

void ContactRecorder::Dispatch() {
  // Callbacks may add bodies, but Box2D is not stepped until every event is out.
  for (size_t i = 0; i < mEvents.size(); ++i) {
    const Event e = mEvents[i];
    if (!Live(e.a) || !Live(e.b)) continue;
    if (e.kind == Kind::TriggerEnter) {
      Deliver(e.a->gameObject(), [&](Component& c) { c.OnTriggerEnter2D(*e.b); });
      if (Live(e.a) && Live(e.b)) Deliver(e.b->gameObject(), [&](Component& c) { c.OnTriggerEnter2D(*e.a); });
      continue;
    }
    Collision2D seenByA = e.seenByA;
    const bool enter = e.kind == Kind::CollisionEnter;
    Deliver(e.a->gameObject(),
            [&](Component& c) { enter ? c.OnCollisionEnter2D(seenByA) : c.OnCollisionStay2D(seenByA); });
    if (!Live(e.a) || !Live(e.b)) continue;
    Collision2D seenByB = Mirror(e.seenByA);
    Deliver(e.b->gameObject(),
            [&](Component& c) { enter ? c.OnCollisionEnter2D(seenByB) : c.OnCollisionStay2D(seenByB); });
  }
  mEvents.clear();
}

}  // namespace engine
