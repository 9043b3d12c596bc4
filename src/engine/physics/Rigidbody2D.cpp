/*
 * Keeps a rigidbody's settings and passes them to the Box2D body of its object's BodyLink. Changes
 * of type, mass, material or simulation queue the link for the next PhysicsStep; gravity scale,
 * bullet, sleeping and rotation settings go straight to a body that exists. Velocities and forces
 * given before there is a body wait in the pending fields. Colliders share the link, so it
 * outlives the rigidbody while they remain.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BodyLink.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
b2Vec2 B2(Vec2 v) { return {v.x, v.y}; }
}  // namespace

Rigidbody2D::~Rigidbody2D() {
  if (mLink) OnDestroy();
}

void Rigidbody2D::Changed() {
  if (mLink) mLink->Queue();
}

void Rigidbody2D::OnDisable() { Changed(); }

void Rigidbody2D::OnEnable() {
  // Disabling keeps the link, so enabling again only needs a sync.
  if (mLink) return Changed();
  mWorld = &PhysicsWorld::Of(scene());
  mLink = &mWorld->LinkFor(gameObject());
  mLink->rigidbody = this;
  mLink->massDirty = true;
  // LinkFor queues only a link it has just set up; one that the colliders already made must be
  // queued here to take on the rigidbody.
  mLink->Queue();
}

void Rigidbody2D::OnDestroy() {
  if (!mLink) return;
  BodyLink& link = *mLink;
  mLink = nullptr;
  // Another rigidbody may have taken over the link, which is then left alone.
  if (link.rigidbody != this) return;
  link.rigidbody = nullptr;
  if (link.empty())
    mWorld->Release(link);
  else
    link.Queue();  // the colliders stay: a static body now
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  mType = type;
  Changed();
}

void Rigidbody2D::SetGravityScale(float scale) {
  mGravityScale = scale;
  if (mLink && mLink->body) mLink->body->SetGravityScale(scale);
}

void Rigidbody2D::SetMass(float kilograms) {
  mMass = kilograms;
  if (mLink) mLink->massDirty = true;
  Changed();
}

void Rigidbody2D::SetSimulated(bool on) {
  mSimulated = on;
  Changed();
}

void Rigidbody2D::SetBullet(bool on) {
  mBullet = on;
  if (mLink && mLink->body) mLink->body->SetBullet(on);
}

void Rigidbody2D::SetSleepingAllowed(bool on) {
  mSleepingAllowed = on;
  if (mLink && mLink->body) mLink->body->SetSleepingAllowed(on);
}

void Rigidbody2D::SetFreezeRotation(bool on) {
  mFreezeRotation = on;
  if (mLink && mLink->body) mLink->body->SetFixedRotation(on);
}

void Rigidbody2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) {
  mMaterial = std::move(material);
  Changed();
}

Vec2 Rigidbody2D::velocity() const {
  return mLink && mLink->body ? ToVec2(mLink->body->GetLinearVelocity()) : mPendingVelocity;
}

void Rigidbody2D::SetVelocity(Vec2 v) {
  if (mLink && mLink->body)
    mLink->body->SetLinearVelocity(B2(v));
  else
    mPendingVelocity = v;
}

float Rigidbody2D::angularVelocity() const {
  // Box2D uses radians per second; the pending value is already in degrees.
  return mLink && mLink->body ? mLink->body->GetAngularVelocity() / kDegToRad : mPendingAngularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (mLink && mLink->body)
    mLink->body->SetAngularVelocity(degreesPerSecond * kDegToRad);
  else
    mPendingAngularVelocity = degreesPerSecond;
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (mType != RigidbodyType2D::Dynamic) return;
  b2Body* body = mLink ? mLink->body : nullptr;
  if (mode == ForceMode2D::Impulse) {
    // Without a body the impulse becomes velocity at once: 6 N s on 2 kg adds 3 m/s. SimulatedMass
    // is never below kMinMass, so the division cannot be by zero.
    if (body)
      body->ApplyLinearImpulseToCenter(B2(force), true);
    else
      mPendingVelocity = mPendingVelocity + force / SimulatedMass();
    return;
  }
  if (body)
    body->ApplyForceToCenter(B2(force), true);
  else
    mPendingForce = mPendingForce + force;
  Changed();
}

Vec2 Rigidbody2D::position() const {
  return mLink && mLink->body ? ToUnits(mLink->body->GetPosition()) : transform().position().xy();
}

bool Rigidbody2D::IsAwake() const { return mLink && mLink->body && mLink->body->IsAwake(); }

}  // namespace engine
