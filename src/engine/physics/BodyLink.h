#pragma once
// Internal to the physics bridge (included by its .cpp files only): the Box2D body of one object
// and the fixtures of its colliders, kept in step with the components and the transform.
#include <box2d/box2d.h>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Collider2D;
class GameObject;
class PhysicsMaterial2D;
class Rigidbody2D;

constexpr float kUnits = PhysicsWorld::kUnitsPerMetre;
inline b2Vec2 ToMetres(Vec2 units) { return {units.x / kUnits, units.y / kUnits}; }
inline Vec2 ToUnits(b2Vec2 metres) { return {metres.x * kUnits, metres.y * kUnits}; }
inline Vec2 ToVec2(b2Vec2 v) { return {v.x, v.y}; }

// What the world hands a link when it syncs it before a step.
struct SyncContext {
  b2World& world;
  const uint16_t* layerMasks;  // PhysicsWorld::kLayerCount entries
  bool refilter;               // the layer matrix changed
  float dt;
  bool anyAsleep;  // a moving body fell asleep in the last step (only steps put bodies to sleep)
};

// The fixtures of one collider. One (a box, a circle: a brick, a ball) takes no heap block.
class FixtureList {
 public:
  void push_back(b2Fixture* fixture) {
    if (mSize == 1) mMore.assign(1, mFirst);
    if (mSize == 0)
      mFirst = fixture;
    else
      mMore.push_back(fixture);
    ++mSize;
  }
  void clear() {
    mSize = 0;
    mMore.clear();
  }
  b2Fixture* const* begin() const { return mSize > 1 ? mMore.data() : &mFirst; }
  b2Fixture* const* end() const { return begin() + mSize; }

 private:
  b2Fixture* mFirst = nullptr;
  size_t mSize = 0;
  std::vector<b2Fixture*> mMore;  // all of them, when more than one
};

struct ColliderFixtures {
  Collider2D* collider = nullptr;
  FixtureList fixtures;
  bool built = false;
  const PhysicsMaterial2D* material = nullptr;  // the material last applied (null: the default)
  uint64_t materialVersion = 0;
};

// The follower kind of body links: a transform's follower of this kind is its object's link.
inline constexpr char kBodyLinkKind = 0;

// Synced only when something it follows changed: the world keeps a queue of such links.
struct BodyLink final : TransformFollower {
  BodyLink() : TransformFollower(&kBodyLinkKind) {}

  // What the write-back after every step reads first, in one cache line with the vtable pointer.
  GameObject* object = nullptr;
  b2Body* body = nullptr;
  uint64_t syncedVersion = 0;
  bool codeDriven = false;  // kinematic body sweeping to where code moved its object
  bool queued = false;
  bool mover = false;  // on the world's list of non-static bodies, the ones written back
  bool hearsKnown = false;
  uint8_t hears = 0;
  bool massDirty = true;
  std::vector<BodyLink*>* queue = nullptr;  // the world's; this link is on it while `queued`
  int stayHearers = 0;                      // enabled live components hearing stays, while `hearsKnown`
  int layer = 0;
  Rigidbody2D* rigidbody = nullptr;
  std::vector<ColliderFixtures> colliders;
  size_t index = 0;  // in the world's list
  size_t moverSlot = 0;
  Vec3 scale;

  // Syncs before the next step.
  void Queue() {
    if (queued || !queue) return;
    queued = true;
    queue->push_back(this);
  }
  void OnFollowedMoved() override { Queue(); }
  void OnFollowedChanged() override {
    hearsKnown = false;
    Queue();
  }
  // A new component is synced with its own OnEnable, if it is a physics one.
  void OnFollowedCallbacksChanged() override { hearsKnown = false; }
  // A brick's pause switches its stays off and on: counted, not looked for again.
  void OnFollowedStaysSwitched(const Component& component, bool on) override;

  // The contact callbacks (kHears* bits) that the object's enabled components have.
  uint8_t Hears() {
    if (!hearsKnown) FindHearers();
    return hears;
  }
  static constexpr uint8_t kHearsTrigger = 1, kHearsEnter = 2, kHearsStay = 4;

  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  bool empty() const { return !rigidbody && colliders.empty(); }
  bool HoldsOnly(const Collider2D& collider) const {
    return !rigidbody && colliders.size() == 1 && colliders[0].collider == &collider;
  }

  // Before a step: body, fixtures, materials, filters and pose follow the components. True when
  // it must be synced again before the next step (a sweep of code that may have ended).
  bool Sync(const SyncContext& ctx);
  // After a step, for a dynamic or kinematic body: an awake body moved by the physics writes its
  // pose back to the transform, through `space` (made again when it is not its parent's). False
  // when the body is asleep.
  bool WriteBack(PlanarParentSpace& space);
  void DestroyBody(b2World& world);

 private:
  void FindHearers();
  void CreateBody(const SyncContext& ctx);
  void SyncCollider(ColliderFixtures& c, const SyncContext& ctx, bool rescaled);
  void BuildFixtures(ColliderFixtures& c, const SyncContext& ctx);
  void DestroyFixtures(ColliderFixtures& c);
  void ApplyMaterial(ColliderFixtures& c);
  void ApplyFilter(ColliderFixtures& c, const SyncContext& ctx);
  void ApplyMass();
  void FollowTransform(const SyncContext& ctx);
  void WakeOverlapping(const SyncContext& ctx);
  b2BodyType DesiredType() const;
  const PhysicsMaterial2D* EffectiveMaterial(const Collider2D& collider) const;
};

// Turns a collider's object-local outline (board units) into fixtures on a body.
class ShapeBuilder {
 public:
  ShapeBuilder(b2Body& body, const b2FixtureDef& def, Vec2 scale, FixtureList& out)
      : mBody(body), mDef(def), mScale(scale), mOut(out) {}

  void AddCircle(Vec2 center, float radius);
  // A closed outline; split into triangles unless convex with at most 8 points.
  void AddPolygon(std::span<const Vec2> outline);
  // An open line, each segment solid from both sides.
  void AddEdges(const std::vector<Vec2>& points);

 private:
  b2Vec2 Place(Vec2 local) const { return ToMetres({local.x * mScale.x, local.y * mScale.y}); }
  void AddConvex(const b2Vec2* points, int count);
  void Create(const b2Shape& shape);

  b2Body& mBody;
  b2FixtureDef mDef;
  Vec2 mScale;
  FixtureList& mOut;
};

}  // namespace engine
