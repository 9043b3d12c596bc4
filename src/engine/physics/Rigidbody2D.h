#pragma once
// A body simulated by the physics world. Its object's colliders shape it. Dynamics use metres,
// kilograms and seconds (velocity in m/s, force in N, impulse in N s); positions follow the
// object's transform in board units (PhysicsWorld::kUnitsPerMetre of them per metre).
//
// Dynamic bodies write their position and rotation back to the transform after each step.
// Kinematic and static bodies follow their object when code moves it; a kinematic body moved by
// code sweeps to the new place during the next step and pushes what is in its way.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsMaterial2D;
class PhysicsWorld;
struct BodyLink;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
 public:
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return mType; }
  void SetBodyType(RigidbodyType2D type);
  float gravityScale() const { return mGravityScale; }
  void SetGravityScale(float scale);
  // Kilograms; the colliders' shapes only place the centre of mass.
  float mass() const { return mMass; }
  void SetMass(float kilograms);
  // False takes the body out of the simulation without removing it.
  bool simulated() const { return mSimulated; }
  void SetSimulated(bool on);
  // Continuous collision against other moving bodies, for fast balls.
  bool bullet() const { return mBullet; }
  void SetBullet(bool on);
  // False keeps the body awake even when it comes to rest (it never drops out of the simulation).
  bool sleepingAllowed() const { return mSleepingAllowed; }
  void SetSleepingAllowed(bool on);
  bool freezeRotation() const { return mFreezeRotation; }
  void SetFreezeRotation(bool on);
  // Used by this body's colliders that have no material of their own.
  const std::shared_ptr<PhysicsMaterial2D>& sharedMaterial() const { return mMaterial; }
  void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);

  Vec2 velocity() const;
  void SetVelocity(Vec2 metresPerSecond);
  float angularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degreesPerSecond);
  // Force: acts during the next physics step. Impulse: changes the velocity at once.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  // World position of the body in board units (the transform's, until the body exists).
  Vec2 position() const;
  bool IsAwake() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  friend struct BodyLink;

  RigidbodyType2D mType = RigidbodyType2D::Dynamic;
  float mGravityScale = 1;
  float mMass = 1;
  bool mSimulated = true;
  bool mBullet = false;
  bool mFreezeRotation = false;
  bool mSleepingAllowed = true;
  std::shared_ptr<PhysicsMaterial2D> mMaterial;
  // The mass the body is given: a zero or negative mass counts as a tiny one.
  float SimulatedMass() const { return mMass > kMinMass ? mMass : kMinMass; }
  static constexpr float kMinMass = 1e-4f;
  // Held until the body is created at the next physics step.
  Vec2 mPendingVelocity;
  float mPendingAngularVelocity = 0;
  Vec2 mPendingForce;
  BodyLink* mLink = nullptr;
  PhysicsWorld* mWorld = nullptr;
  void Changed();  // the body syncs before the next step
};

}  // namespace engine
