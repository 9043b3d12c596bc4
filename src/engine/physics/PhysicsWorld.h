#pragma once
// The physics world of one scene, stepped at the fixed step. Contacts found during a step are
// delivered after it (Box2D's world is locked inside its own callbacks), to the enabled components
// of both objects: OnCollisionEnter2D when two colliders start touching, OnCollisionStay2D on every
// later step while they touch, OnTriggerEnter2D when a collider starts overlapping a trigger.
//
// Units: 1 metre is kUnitsPerMetre board units; gravity defaults to 9.81 m/s^2 downward.
#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"

class b2World;

namespace engine {

class Collider2D;
class Rigidbody2D;
struct BodyLink;

class PhysicsWorld : public SceneSystem {
 public:
  static constexpr float kUnitsPerMetre = 100;
  static constexpr int kLayerCount = 16;

  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;

  // The scene's world, created and added to the scene on first use.
  static PhysicsWorld& Of(Scene& scene) { return scene.GetOrCreateSystem<PhysicsWorld>(); }

  Vec2 gravity() const;  // m/s^2
  void SetGravity(Vec2 metresPerSecondSquared);
  // Objects on layers a and b (GameObject::layer, 0 to kLayerCount - 1) pass through each other.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;
  // Bodies currently in the world (enabled or not).
  int bodyCount() const;
  // Continuous collision (time of impact) of fast bodies against static ones; on by default.
  // A world whose bodies never move more than their own size plus the thinnest collider in one
  // step can turn it off and save its cost.
  void SetContinuousPhysics(bool on);
  bool continuousPhysics() const;
  // The Box2D world itself, read-only (benchmarks compare against a bare copy of it).
  const b2World& box2d() const;

  void PhysicsStep(Scene& scene, float dt) override;
  void OnObjectDestroyed(GameObject& object) override;

 private:
  friend class Rigidbody2D;
  friend class Collider2D;
  struct Impl;

  BodyLink& LinkFor(GameObject& object);
  void Release(BodyLink& link);

  std::unique_ptr<Impl> mImpl;
};

}  // namespace engine
