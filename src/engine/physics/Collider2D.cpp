/*
 * Ties a collider to the BodyLink shared by its object's colliders and rigidbody. The first
 * enabling gets the link from the scene's PhysicsWorld; after that, changes and disabling only
 * queue it, and the next PhysicsStep syncs it before stepping Box2D. Destruction takes the
 * collider out of the link and releases a link that nothing else holds.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BodyLink.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Collider2D::~Collider2D() {
  if (mLink) OnDestroy();
}

void Collider2D::MarkShapeDirty() {
  mShapeDirty = true;
  if (mLink) mLink->Queue();
}

void Collider2D::OnDisable() {
  if (mLink) mLink->Queue();
}

void Collider2D::OnEnable() {
  if (mLink) return mLink->Queue();
  mWorld = &PhysicsWorld::Of(scene());
  mLink = &mWorld->LinkFor(gameObject());
  mLink->AddCollider(*this);
}

void Collider2D::OnDestroy() {
  if (!mLink) return;
  BodyLink& link = *mLink;
  // Cleared first, so that the destructor finds no link and does not run this again.
  mLink = nullptr;
  // The last part of its body (a brick's box): the body goes, and takes its fixtures along.
  if (link.HoldsOnly(*this)) return mWorld->Release(link);
  link.RemoveCollider(*this);
  if (link.empty()) mWorld->Release(link);
}

void Collider2D::SetOffset(Vec2 offset) {
  mOffset = offset;
  MarkShapeDirty();
}

void Collider2D::SetIsTrigger(bool on) {
  mIsTrigger = on;
  MarkShapeDirty();
}

void Collider2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) {
  mMaterial = std::move(material);
  if (mLink) mLink->Queue();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  Rigidbody2D* rb = mLink ? mLink->rigidbody : gameObject().GetComponent<Rigidbody2D>();
  return rb && rb->IsAlive() ? rb : nullptr;
}

}  // namespace engine
