/*
 * Turns Box2D contacts into component callbacks in two phases. During the step, BeginContact and
 * EndContact record new contacts as events and keep the list of touching ones. After it,
 * CollectStays must run before Dispatch, which calls the components and empties the event list.
 * Events carry copies of the contact data, so delivery does not depend on contacts that a callback
 * may cause to be destroyed.
 */
#include "engine/physics/ContactRecorder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BodyLink.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Tested again between deliveries, because a callback may disable or destroy either collider.
bool Live(const Collider2D* c) { return c->IsAlive() && c->isActiveAndEnabled(); }

constexpr uint8_t kTrigger = BodyLink::kHearsTrigger, kEnter = BodyLink::kHearsEnter,
                  kStay = BodyLink::kHearsStay;

uint8_t HearsOf(const Collider2D& collider) { return ContactRecorder::HearsOf(collider); }

template <uint8_t kKind>
bool Hears(const Component& c) {
  if constexpr (kKind == kTrigger)
    return c.hasTriggerEnter();
  else if constexpr (kKind == kEnter)
    return c.hasCollisionEnter();
  else
    return c.hasCollisionStay();
}

// Calls fn on every enabled component of the object that hears the callback, while the object
// stays alive and active.
template <uint8_t kKind, class Fn>
void Deliver(GameObject& object, Fn&& fn) {
  const auto& components = object.components();
  // Indexed, with the size read again each turn, because a callback may change the list.
  for (size_t i = 0; i < components.size(); ++i) {
    Component& c = *components[i];
    if (!Hears<kKind>(c)) continue;
    // An earlier callback may have destroyed or deactivated the object; its remaining components
    // then hear nothing.
    if (object.destroyed() || !object.activeInHierarchy()) return;
    if (c.IsAlive() && c.enabled()) fn(c);
  }
}

// The same collision seen from the other side.
Collision2D Mirror(const Collision2D& seenByA) {
  Collision2D seenByB = seenByA;
  seenByB.collider = seenByA.otherCollider;
  seenByB.otherCollider = seenByA.collider;
  seenByB.rigidbody = seenByA.otherCollider->attachedRigidbody();
  // With A at rest and B moving at {3, 0}, A sees {3, 0} and B sees {-3, 0}.
  seenByB.relativeVelocity = seenByA.relativeVelocity * -1.f;
  seenByB.manifold.mirrored = !seenByA.manifold.mirrored;
  return seenByB;
}

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
}  // namespace

// Without a link there is no summary of the object's handlers, so all bits are set and the test
// inside Deliver decides for each component.
uint8_t ContactRecorder::HearsOf(const Collider2D& collider) {
  return collider.mLink ? collider.mLink->Hears() : kTrigger | kEnter | kStay;
}

GameObject& Collision2D::gameObject() const { return collider->gameObject(); }

// Rebuilds Box2D's manifold and both poses from the copies taken at recording, so the points
// belong to that moment even if a callback has moved a body since. The results are cached in this
// Collision2D. The index must be from 0 to contactCount - 1; it is not checked.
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
    // Box2D places each point midway between the two surfaces, which is why both shape radii were
    // kept. The result is in metres; ToUnits below converts the points, while the normal is a
    // direction and needs no scaling.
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
  // Box2D computes no manifold for a sensor, so a trigger event needs only its two colliders.
  if (kind == Kind::TriggerEnter) return e;
  Collision2D& c = e.seenByA;
  c.collider = e.b;
  c.otherCollider = e.a;
  c.rigidbody = e.b->attachedRigidbody();
  const b2Body& bodyA = *contact.GetFixtureA()->GetBody();
  const b2Body& bodyB = *contact.GetFixtureB()->GetBody();
  // B minus A, as seen by A. An enter event is recorded inside the step, normally before the
  // solver has answered the hit; a stay event gets the velocities left after the step.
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
  // One sensor is enough to make the pair a trigger.
  const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  mEvents.push_back(Record(trigger ? Kind::TriggerEnter : Kind::CollisionEnter, *contact));
  // There is no stay callback for triggers, so they enter neither list.
  if (trigger) return;
  mBegun.push_back(contact);
  mTouching.push_back(contact);
}

void ContactRecorder::EndContact(b2Contact* contact) {
  // A trigger's contact is not in the list and is passed over. The erase keeps the others in
  // order, and with it the order of the stay events.
  if (auto at = std::find(mTouching.begin(), mTouching.end(), contact); at != mTouching.end())
    mTouching.erase(at);
}

void ContactRecorder::CollectStays() {
  // Sorted by address for the binary search below. A contact that began and ended within this step
  // may still be listed here, so these pointers are only compared, never followed.
  std::sort(mBegun.begin(), mBegun.end());
  // Only the touching contacts, not every pair whose boxes overlap. None is a trigger's: a
  // fixture keeps the sensor flag it was made with.
  for (b2Contact* c : mTouching) {
    if (!c->IsTouching() || !c->IsEnabled()) continue;
    // One listening side is enough to record the event; Dispatch tests each side again.
    if (!((HearsOf(*ColliderOf(c->GetFixtureA())) | HearsOf(*ColliderOf(c->GetFixtureB()))) & kStay))
      continue;
    // This contact already has its enter event from the same step.
    if (std::binary_search(mBegun.begin(), mBegun.end(), c)) continue;
    mEvents.push_back(Record(Kind::CollisionStay, *c));
  }
  // Must be empty before the next step, since Box2D may reuse a freed contact's address for a new
  // one.
  mBegun.clear();
}

namespace {
void DeliverTrigger(Collider2D& a, Collider2D& b) {
  if (HearsOf(a) & kTrigger) Deliver<kTrigger>(a.gameObject(), [&](Component& c) { c.OnTriggerEnter2D(b); });
  // A's callbacks may have disabled or destroyed either collider, and then B is not told.
  if (!Live(&a) || !Live(&b) || !(HearsOf(b) & kTrigger)) return;
  Deliver<kTrigger>(b.gameObject(), [&](Component& c) { c.OnTriggerEnter2D(a); });
}

template <uint8_t kKind>
void Call(Component& c, Collision2D& collision) {
  if constexpr (kKind == kEnter)
    c.OnCollisionEnter2D(collision);
  else
    c.OnCollisionStay2D(collision);
}

template <uint8_t kKind>
void DeliverCollision(Collider2D& a, Collider2D& b, const Collision2D& seenByA) {
  if (HearsOf(a) & kKind) {
    // One copy serves all of A's components, so contacts worked out for the first are reused by
    // the rest.
    Collision2D collision = seenByA;
    Deliver<kKind>(a.gameObject(), [&](Component& c) { Call<kKind>(c, collision); });
  }
  if (!Live(&a) || !Live(&b) || !(HearsOf(b) & kKind)) return;
  // Mirrored from the untouched event, not from A's copy: GetContact may have cached A's normals
  // there, and B would inherit them as already resolved.
  Collision2D seenByB = Mirror(seenByA);
  Deliver<kKind>(b.gameObject(), [&](Component& c) { Call<kKind>(c, seenByB); });
}
}  // namespace

void ContactRecorder::Dispatch() {
  // Callbacks may add bodies, but Box2D is not stepped until every event is out.
  for (size_t i = 0; i < mEvents.size(); ++i) {
    const Event& e = mEvents[i];  // callbacks add no events: the list stays put
    // Callbacks of earlier events may have removed a collider that later events still name.
    if (!Live(e.a) || !Live(e.b)) continue;
    switch (e.kind) {
      case Kind::TriggerEnter:
        DeliverTrigger(*e.a, *e.b);
        break;
      case Kind::CollisionEnter:
        DeliverCollision<kEnter>(*e.a, *e.b, e.seenByA);
        break;
      case Kind::CollisionStay:
        DeliverCollision<kStay>(*e.a, *e.b, e.seenByA);
        break;
    }
  }
  mEvents.clear();
}

}  // namespace engine
