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

// Calls fn on every enabled component of the object that hears it, while the object stays alive
// and active.
template <class Hears, class Fn>
void Deliver(GameObject& object, Hears&& hears, Fn&& fn) {
  const auto& components = object.components();
  for (size_t i = 0; i < components.size(); ++i) {
    Component& c = *components[i];
    if (!hears(c)) continue;
    if (object.destroyed() || !object.activeInHierarchy()) return;
    if (c.IsAlive() && c.enabled()) fn(c);
  }
}
bool HearsTrigger(const Component& c) { return c.hasTriggerEnter(); }
bool HearsEnter(const Component& c) { return c.hasCollisionEnter(); }
bool HearsStayCall(const Component& c) { return c.hasCollisionStay(); }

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
  seenByB.manifold.mirrored = !seenByA.manifold.mirrored;
  return seenByB;
}

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
}  // namespace

GameObject& Collision2D::gameObject() const { return collider->gameObject(); }

const ContactPoint2D& Collision2D::GetContact(int i) const {
  if (!mResolved) {
    mResolved = true;
    const Manifold& m = manifold;
    b2Manifold raw{};
    raw.localNormal = ToB2(m.localNormal);
    raw.localPoint = ToB2(m.localPoint);
    raw.type = static_cast<b2Manifold::Type>(m.type);
    raw.pointCount = contactCount;
    for (int k = 0; k < contactCount; ++k)
      raw.points[k].localPoint = ToB2(m.localPoints[static_cast<size_t>(k)]);
    b2Transform xfA, xfB;
    xfA.p = ToB2(m.positionA);
    xfA.q.c = m.cosA;
    xfA.q.s = m.sinA;
    xfB.p = ToB2(m.positionB);
    xfB.q.c = m.cosB;
    xfB.q.s = m.sinB;
    b2WorldManifold world;
    world.Initialize(&raw, xfA, m.radiusA, xfB, m.radiusB);
    // Box2D's normal points from A to B; A wants the one pointing toward itself.
    const Vec2 normal = ToVec2(m.mirrored ? world.normal : -world.normal);
    for (int k = 0; k < contactCount; ++k)
      mContacts[static_cast<size_t>(k)] = {ToUnits(world.points[k]), normal};
  }
  return mContacts[static_cast<size_t>(i)];
}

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
  const b2Manifold& raw = *contact.GetManifold();
  c.contactCount = raw.pointCount;
  Collision2D::Manifold& m = c.manifold;
  m.localNormal = ToVec2(raw.localNormal);
  m.localPoint = ToVec2(raw.localPoint);
  for (int i = 0; i < raw.pointCount; ++i)
    m.localPoints[static_cast<size_t>(i)] = ToVec2(raw.points[i].localPoint);
  m.type = raw.type;
  const b2Transform& xfA = bodyA.GetTransform();
  const b2Transform& xfB = bodyB.GetTransform();
  m.positionA = ToVec2(xfA.p);
  m.cosA = xfA.q.c;
  m.sinA = xfA.q.s;
  m.positionB = ToVec2(xfB.p);
  m.cosB = xfB.q.c;
  m.sinB = xfB.q.s;
  m.radiusA = contact.GetFixtureA()->GetShape()->m_radius;
  m.radiusB = contact.GetFixtureB()->GetShape()->m_radius;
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
    const Event& e = mEvents[i];  // callbacks add no events: the list stays put
    if (!Live(e.a) || !Live(e.b)) continue;
    if (e.kind == Kind::TriggerEnter) {
      Deliver(e.a->gameObject(), HearsTrigger, [&](Component& c) { c.OnTriggerEnter2D(*e.b); });
      if (Live(e.a) && Live(e.b))
        Deliver(e.b->gameObject(), HearsTrigger, [&](Component& c) { c.OnTriggerEnter2D(*e.a); });
      continue;
    }
    Collision2D seenByA = e.seenByA;
    const bool enter = e.kind == Kind::CollisionEnter;
    const auto hears = enter ? HearsEnter : HearsStayCall;
    Deliver(e.a->gameObject(), hears,
            [&](Component& c) { enter ? c.OnCollisionEnter2D(seenByA) : c.OnCollisionStay2D(seenByA); });
    if (!Live(e.a) || !Live(e.b)) continue;
    Collision2D seenByB = Mirror(e.seenByA);
    Deliver(e.b->gameObject(), hears,
            [&](Component& c) { enter ? c.OnCollisionEnter2D(seenByB) : c.OnCollisionStay2D(seenByB); });
  }
  mEvents.clear();
}

}  // namespace engine
