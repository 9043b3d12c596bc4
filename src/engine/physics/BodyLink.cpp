/*
 * Keeps one Box2D body in step with an object's transform, colliders and rigidbody, in both
 * directions. Changes to the object put the link on the world's queue; Sync then makes or updates
 * the body before a step, and WriteBack carries the simulated pose to the transform after it.
 * syncedVersion ties the two together: a transform version that differs from it means the object
 * was moved from outside. Within Sync the order counts, since scale and layer feed the fixtures
 * and the fixtures feed the mass.
 */
#include "engine/physics/BodyLink.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {
float Radians(float degrees) { return degrees * kDegToRad; }
float Degrees(float radians) { return radians / kDegToRad; }

// The shortest turn from `from` to `to`, in radians.
float AngleDelta(float from, float to) {
  constexpr float kPi = 3.14159265358979f;
  if (from == to) return 0;  // the common case of a sweep without a turn, without the library call
  // The remainder lies within half a turn either way: from 350 to 10 degrees the difference of
  // -340 becomes +20.
  return std::remainder(to - from, 2 * kPi);
}

// An out-of-range layer falls back to 0, as the result is used as a shift count and as an index
// into layerMasks.
int ClampLayer(int layer) { return layer >= 0 && layer < PhysicsWorld::kLayerCount ? layer : 0; }
}  // namespace

// The entry starts unbuilt; its fixtures are made by the next Sync, when a body is sure to exist.
void BodyLink::AddCollider(Collider2D& collider) {
  ColliderFixtures entry;
  entry.collider = &collider;
  colliders.push_back(std::move(entry));
  Queue();
}

void BodyLink::RemoveCollider(Collider2D& collider) {
  auto it = std::find_if(colliders.begin(), colliders.end(),
                         [&](const ColliderFixtures& c) { return c.collider == &collider; });
  if (it == colliders.end()) return;
  // Destroyed now rather than at the next Sync, because the fixtures carry a pointer to the
  // collider in their user data.
  DestroyFixtures(*it);
  colliders.erase(it);
  massDirty = true;
  Queue();
}

void BodyLink::DestroyBody(b2World& world) {
  if (!body) return;
  world.DestroyBody(body);
  body = nullptr;
  // Box2D frees the fixtures together with their body, so the pointers are dropped here without
  // destroying them again.
  for (auto& c : colliders) {
    c.fixtures.clear();
    c.built = false;
  }
}

void BodyLink::FindHearers() {
  hears = 0;
  stayHearers = 0;
  for (const auto& c : object->components()) {
    if (!c->IsAlive() || !c->enabled()) continue;
    if (c->hasTriggerEnter()) hears |= kHearsTrigger;
    if (c->hasCollisionEnter()) hears |= kHearsEnter;
    if (c->hasCollisionStay()) ++stayHearers;
  }
  // The stay bit follows from a count, so that OnFollowedStaysSwitched can adjust it without
  // another search.
  if (stayHearers > 0) hears |= kHearsStay;
  hearsKnown = true;
}

void BodyLink::OnFollowedStaysSwitched(const Component& component, bool on) {
  // Any other change of a component (enabled, destroyed, added) makes the link look again, so
  // while the bits are known the count holds every hearer but this one's switch.
  if (!hearsKnown || !component.IsAlive() || !component.enabled()) return;
  stayHearers += on ? 1 : -1;
  // With two hearers, the first to switch off leaves a count of 1 and the bit set; the second
  // brings it to 0 and clears the bit.
  hears = static_cast<uint8_t>(stayHearers > 0 ? hears | kHearsStay : hears & ~kHearsStay);
}

b2BodyType BodyLink::DesiredType() const {
  if (!rigidbody) return b2_staticBody;
  switch (rigidbody->mType) {
    case RigidbodyType2D::Dynamic:
      return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
  }
  return b2_staticBody;
}

// The collider's own material wins over the rigidbody's; null means default friction and no
// bounce.
const PhysicsMaterial2D* BodyLink::EffectiveMaterial(const Collider2D& collider) const {
  if (collider.mMaterial) return collider.mMaterial.get();
  return rigidbody ? rigidbody->mMaterial.get() : nullptr;
}

void BodyLink::CreateBody(const SyncContext& ctx) {
  const Transform& t = object->transform();
  b2BodyDef def;
  def.type = DesiredType();
  def.position = ToMetres(t.position().xy());
  def.angle = Radians(t.rotation());
  if (rigidbody) {
    def.gravityScale = rigidbody->mGravityScale;
    def.bullet = rigidbody->mBullet;
    def.fixedRotation = rigidbody->mFreezeRotation;
    def.allowSleep = rigidbody->mSleepingAllowed;
    def.linearVelocity = {rigidbody->mPendingVelocity.x, rigidbody->mPendingVelocity.y};
    def.angularVelocity = Radians(rigidbody->mPendingAngularVelocity);
    // The new body has taken these over; cleared so that a body made later does not start with
    // them again.
    rigidbody->mPendingVelocity = {};
    rigidbody->mPendingAngularVelocity = 0;
  }
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body = ctx.world.CreateBody(&def);
  // Position, version and scale are read together, so the Sync that made the body sees no move and
  // builds its fixtures at the right scale.
  syncedVersion = t.version();
  scale = t.lossyScale();
  layer = ClampLayer(object->layer());
  massDirty = true;
}

bool BodyLink::Sync(const SyncContext& ctx) {
  const bool wanted =
      !object->destroyed() && object->activeInHierarchy() && (!rigidbody || rigidbody->mSimulated);
  if (!body) {
    if (!wanted) return false;
    CreateBody(ctx);
  }
  if (body->IsEnabled() != wanted) body->SetEnabled(wanted);
  // Leaves before the version is taken over, so a move made while the body is disabled is still
  // noticed once it is enabled again.
  if (!wanted) return false;

  const b2BodyType type = DesiredType();
  if (body->GetType() != type) {
    body->SetType(type);
    massDirty = true;
    codeDriven = false;
  }
  const Transform& t = object->transform();
  const uint64_t version = t.version();
  const bool moved = version != syncedVersion;
  bool rescaled = false;
  if (moved) {
    const Vec3 s = t.lossyScale();
    // A new version may mean just a new position; fixtures are rebuilt for a changed scale alone.
    rescaled = !(s == scale);
    scale = s;
  }
  const int wantedLayer = ClampLayer(object->layer());
  const bool refilter = ctx.refilter || wantedLayer != layer;
  // Set before the loop, because BuildFixtures and ApplyFilter read it.
  layer = wantedLayer;
  for (auto& c : colliders) {
    SyncCollider(c, ctx, rescaled);
    if (refilter && c.built) ApplyFilter(c, ctx);
  }
  // After the colliders, since adding or destroying fixtures makes Box2D work out the mass from
  // density again.
  if (massDirty) ApplyMass();
  if (moved)
    FollowTransform(ctx);
  else if (codeDriven) {
    // Code stopped moving it: the sweep ends here.
    body->SetLinearVelocity({0, 0});
    body->SetAngularVelocity(0);
    codeDriven = false;
  }
  syncedVersion = version;
  if (rigidbody && (rigidbody->mPendingForce.x != 0 || rigidbody->mPendingForce.y != 0)) {
    body->ApplyForceToCenter({rigidbody->mPendingForce.x, rigidbody->mPendingForce.y}, true);
    // Used up by this step; otherwise the next Sync would apply it again.
    rigidbody->mPendingForce = {};
  }
  return codeDriven;
}

// Picks the cheapest update that will do: fixtures go when the collider is off, are rebuilt when
// shape or scale changed, and otherwise have just their material values replaced.
void BodyLink::SyncCollider(ColliderFixtures& c, const SyncContext& ctx, bool rescaled) {
  Collider2D& collider = *c.collider;
  if (!collider.isActiveAndEnabled()) {
    if (c.built) {
      DestroyFixtures(c);
      massDirty = true;
    }
    return;
  }
  if (!c.built || collider.mShapeDirty || rescaled) {
    DestroyFixtures(c);
    BuildFixtures(c, ctx);
    massDirty = true;
    return;
  }
  const PhysicsMaterial2D* m = EffectiveMaterial(collider);
  // The version catches a material edited in place, where the pointer stays the same.
  if (m != c.material || (m && m->version() != c.materialVersion)) ApplyMaterial(c);
}

// Expects c.fixtures to be empty and scale and layer to be current; ShapeBuilder appends what it
// creates to that list.
void BodyLink::BuildFixtures(ColliderFixtures& c, const SyncContext& ctx) {
  Collider2D& collider = *c.collider;
  const PhysicsMaterial2D* m = EffectiveMaterial(collider);
  b2FixtureDef def;
  // Any equal density serves, as ApplyMass scales the result to the rigidbody's mass.
  def.density = 1;
  def.friction = m ? m->friction() : PhysicsMaterial2D::kDefaultFriction;
  def.restitution = m ? m->bounciness() : 0;
  def.isSensor = collider.mIsTrigger;
  // One bit per layer: layer 3 gives 8. The mask holds the bits of the layers it may touch.
  def.filter.categoryBits = static_cast<uint16_t>(1u << layer);
  def.filter.maskBits = ctx.layerMasks[layer];
  def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
  ShapeBuilder builder(*body, def, {scale.x, scale.y}, c.fixtures);
  collider.BuildShape(builder);
  collider.mShapeDirty = false;
  c.built = true;
  c.material = m;
  c.materialVersion = m ? m->version() : 0;
}

void BodyLink::DestroyFixtures(ColliderFixtures& c) {
  if (body)
    for (b2Fixture* f : c.fixtures) body->DestroyFixture(f);
  c.fixtures.clear();
  c.built = false;
}

void BodyLink::ApplyMaterial(ColliderFixtures& c) {
  const PhysicsMaterial2D* m = EffectiveMaterial(*c.collider);
  const float friction = m ? m->friction() : PhysicsMaterial2D::kDefaultFriction;
  const float bounciness = m ? m->bounciness() : 0;
  for (b2Fixture* f : c.fixtures) {
    f->SetFriction(friction);
    f->SetRestitution(bounciness);
  }
  // Contacts mix their fixtures' values when they begin; ongoing ones must mix again.
  for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) {
    b2Contact* contact = e->contact;
    const bool ours = std::find_if(c.fixtures.begin(), c.fixtures.end(), [&](b2Fixture* f) {
                        return f == contact->GetFixtureA() || f == contact->GetFixtureB();
                      }) != c.fixtures.end();
    if (!ours) continue;
    contact->ResetFriction();
    contact->ResetRestitution();
  }
  c.material = m;
  c.materialVersion = m ? m->version() : 0;
}

void BodyLink::ApplyFilter(ColliderFixtures& c, const SyncContext& ctx) {
  b2Filter filter;
  filter.categoryBits = static_cast<uint16_t>(1u << layer);
  filter.maskBits = ctx.layerMasks[layer];
  for (b2Fixture* f : c.fixtures) f->SetFilterData(filter);
}

void BodyLink::ApplyMass() {
  massDirty = false;
  // The flag is cleared for other body types too; Sync sets it again when the type changes.
  if (!rigidbody || body->GetType() != b2_dynamicBody) return;
  body->ResetMassData();
  b2MassData data;
  body->GetMassData(&data);
  const float mass = rigidbody->SimulatedMass();
  if (data.mass > 0) {
    // Inertia grows in proportion to mass: shapes adding up to mass 2 on a body of mass 5 have it
    // multiplied by 2.5. The centre of mass stays where the shapes put it.
    data.I *= mass / data.mass;
  } else {
    data.center = {0, 0};
    // No mass from the shapes means no inertia to scale; with zero inertia Box2D lets no torque
    // turn the body.
    data.I = 0;
  }
  data.mass = mass;
  body->SetMassData(&data);
}

// A kinematic body is given the velocity that reaches the target in one step, any other body is
// placed there directly.
void BodyLink::FollowTransform(const SyncContext& ctx) {
  const Transform& t = object->transform();
  const b2Vec2 target = ToMetres(t.position().xy());
  const float angle = Radians(t.rotation());
  // A zero dt leaves no time to sweep in and would divide by zero, so the body is then placed
  // directly.
  if (body->GetType() == b2_kinematicBody && ctx.dt > 0) {
    // Sweep there during the step, so that what is in the way is pushed rather than overlapped.
    const b2Vec2 delta = target - body->GetPosition();
    // A move of 0.5 metres with a dt of 0.02 gives 25 metres per second.
    body->SetLinearVelocity({delta.x / ctx.dt, delta.y / ctx.dt});
    body->SetAngularVelocity(AngleDelta(body->GetAngle(), angle) / ctx.dt);
    codeDriven = true;
    return;
  }
  body->SetTransform(target, angle);
  if (body->GetType() == b2_dynamicBody)
    body->SetAwake(true);
  else
    WakeOverlapping(ctx);
}

void BodyLink::WakeOverlapping(const SyncContext& ctx) {
  // Box2D leaves sleeping bodies asleep when a static shape (a trigger above all) lands on them.
  if (!ctx.anyAsleep) return;
  struct Waker : b2QueryCallback {
    bool ReportFixture(b2Fixture* f) override {
      f->GetBody()->SetAwake(true);
      return true;
    }
  } waker;
  // Must follow SetTransform, which brings these boxes to the new place. They are bounding boxes,
  // so a body merely close to the shape may wake as well.
  for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
    for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) ctx.world.QueryAABB(&waker, f->GetAABB(i));
}

bool BodyLink::WriteBack(PlanarParentSpace& space) {
  const bool awake = body->IsAwake();
  // During a sweep the transform already holds the target, and writing the body's pose back would
  // overwrite it.
  if (!awake || codeDriven || !body->IsEnabled()) return awake;
  Transform& t = object->transform();
  // Bodies in a row with the same parent reuse the space; it is made again when the parent differs
  // or has changed.
  if (!space.IsOf(t.parent())) space = PlanarParentSpace(t.parent());
  // Its own pose: nothing to sync.
  syncedVersion = t.SetPlanarPose(space, ToUnits(body->GetPosition()), Degrees(body->GetAngle()), this);
  return true;
}

}  // namespace engine
