/*
 * Converts points, angles and scales between a transform's local space and the world by walking
 * the parent chain, and marks moves with version numbers. World reads climb to the root; world
 * writes are first turned into the parent's space. Stamp and StampChildren push a new version down
 * only where mFollowedBelow says a follower waits, while StaleVersion gathers it from the
 * ancestors. The counts must therefore be kept right whenever a follower or a parent changes.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {
// A zero scale gives 0 instead of infinity or NaN, so inverse mapping flattens that axis.
float Divide(float a, float b) { return b == 0 ? 0.f : a / b; }

Vec3 Rotate(Vec3 v, float degrees) {
  if (degrees == 0) return v;
  const float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

void Transform::Stamp(uint64_t version) {
  // Pushed down to the followers here, so that a follower's version is a field read.
  mVersion = version;
  if (mFollower) mFollower->OnFollowedMoved();
  StampChildren(version);
}

void Transform::StampChildren(uint64_t version) {
  for (GameObject* child : mOwner.children())
    if (Transform& t = child->transform(); t.mFollowedBelow) t.Stamp(version);
}

// The newest change here or above: own version 7 under a parent at 9 gives 9.
uint64_t Transform::StaleVersion() const {
  const Transform* p = parent();
  return p ? std::max(mVersion, p->version()) : mVersion;
}

void Transform::CountFollowers(int delta) {
  for (Transform* t = this; t; t = t->parent()) {
    // One that starts to be followed takes up the version it was reading from its parents.
    if (!t->mFollowedBelow) t->mVersion = t->StaleVersion();
    t->mFollowedBelow += delta;
  }
}

void Transform::SetFollower(TransformFollower* follower) {
  ENGINE_ASSERT(!follower || !mFollower || follower == mFollower, "a transform has one follower");
  const int delta = (follower != nullptr) - (mFollower != nullptr);
  mFollower = follower;
  // Swapping one follower for the same one leaves delta 0; the counts up to the root change only
  // on gaining or losing one.
  if (delta) CountFollowers(delta);
}

void Transform::OnParentChanged(GameObject* oldParent) {
  if (mFollowedBelow) {
    // The whole subtree's count moves from the old chain of ancestors to the new one; parent()
    // already gives the new parent here.
    if (oldParent) oldParent->transform().CountFollowers(-mFollowedBelow);
    if (Transform* p = parent()) p->CountFollowers(mFollowedBelow);
  }
  Touch();
}

Transform* Transform::parent() const {
  GameObject* p = mOwner.parent();
  return p ? &p->transform() : nullptr;
}

// Scale, then turn, then shift: (1, 0) with scale 2, rotation 90 and position (5, 0) becomes (2,
// 0), (0, 2), then (5, 2) in the parent.
Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec3 scaled{local.x * mLocalScale.x, local.y * mLocalScale.y, local.z * mLocalScale.z};
  Vec3 inParent = Rotate(scaled, mLocalRotation) + mLocalPosition;
  const Transform* p = parent();
  return p ? p->TransformPoint(inParent) : inParent;
}

// Rotation leaves z alone, so the plane and the depth can be undone separately.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Vec2 xy = InversePlanar(world.xy());
  return {xy.x, xy.y, InverseDepth(world.z)};
}

// Undoes TransformPoint's steps in reverse order: (5, 2) goes back through (0, 2) and (2, 0) to
// (1, 0).
inline Vec2 Transform::FromParentPlanar(Vec2 inParent) const {
  const Vec3 v = Rotate(inParent - mLocalPosition.xy(), -mLocalRotation);
  return {Divide(v.x, mLocalScale.x), Divide(v.y, mLocalScale.y)};
}

Vec2 Transform::InversePlanar(Vec2 world) const {
  const Transform* p = parent();
  return FromParentPlanar(p ? p->InversePlanar(world) : world);
}

float Transform::InverseDepth(float z) const {
  const Transform* p = parent();
  const float inParent = p ? p->InverseDepth(z) : z;
  return Divide(inParent - mLocalPosition.z, mLocalScale.z);
}

Vec3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->TransformPoint(mLocalPosition) : mLocalPosition;
}

void Transform::SetPosition(Vec3 world) {
  const Transform* p = parent();
  SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

// A plain sum, not wrapped: 350 under a parent at 20 reads 370.
float Transform::rotation() const {
  const Transform* p = parent();
  return mLocalRotation + (p ? p->rotation() : 0.f);
}

void Transform::SetRotation(float degrees) {
  const Transform* p = parent();
  SetLocalRotation(degrees - (p ? p->rotation() : 0.f));
}

Vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  Vec3 s = p ? p->lossyScale() : Vec3::One();
  return {s.x * mLocalScale.x, s.y * mLocalScale.y, s.z * mLocalScale.z};
}

PlanarParentSpace::PlanarParentSpace(const Transform* parent) : mParent(parent) {
  if (!parent) return;
  mAbove = parent->parent();
  mVersion = parent->version();
  mOffset = parent->mLocalPosition.xy();
  // FromParentPlanar's steps: a turn by minus its rotation, a division by its scale.
  const float turn = -parent->mLocalRotation;
  mTurned = turn != 0;
  if (mTurned) {
    const float r = turn * kDegToRad;
    mCos = std::cos(r);
    mSin = std::sin(r);
  }
  mScale = parent->mLocalScale.xy();
  mScaled = !(mScale.x == 1 && mScale.y == 1);  // a division by 1 changes nothing
  mRotation = parent->mLocalRotation + (mAbove ? mAbove->rotation() : 0.f);
}

// A move of the parent or of its ancestors raises the version, which makes the stored values
// outdated.
bool PlanarParentSpace::IsOf(const Transform* parent) const {
  return parent == mParent && (!parent || parent->version() == mVersion);
}

Vec2 PlanarParentSpace::LocalPosition(Vec2 world) const {
  if (!mParent) return world;
  // Only the direct parent's values are stored; the levels above are still walked on each call.
  Vec2 v = (mAbove ? mAbove->InversePlanar(world) : world) - mOffset;
  if (mTurned) v = {v.x * mCos - v.y * mSin, v.x * mSin + v.y * mCos};
  return mScaled ? Vec2{Divide(v.x, mScale.x), Divide(v.y, mScale.y)} : v;
}

void Transform::SetPlanarPositionAndRotation(Vec2 world, float degrees, const TransformFollower* writer) {
  SetPlanarPose(PlanarParentSpace(parent()), world, degrees, writer);
}

// The space must match the current parent, which is not checked here. Local z is kept.
uint64_t Transform::SetPlanarPose(const PlanarParentSpace& space, Vec2 world, float degrees,
                                  const TransformFollower* writer) {
  const Vec2 local = space.LocalPosition(world);
  mLocalPosition.x = local.x;
  mLocalPosition.y = local.y;
  mLocalRotation = space.LocalRotation(degrees);
  mVersion = ++sVersionClock;
  // The writer already knows the pose it set, so it is not called back.
  if (mFollower && mFollower != writer) mFollower->OnFollowedMoved();
  // The transform's own follower counts as one in mFollowedBelow; only a larger count means
  // followers further down.
  if (mFollowedBelow > (mFollower ? 1 : 0)) StampChildren(mVersion);
  return version();
}

void Transform::SetPositionAndRotation(Vec3 world, float degrees) {
  const Transform* p = parent();
  mLocalPosition = p ? p->InverseTransformPoint(world) : world;
  mLocalRotation = degrees - (p ? p->rotation() : 0.f);
  // Both fields are written directly so that one Touch covers the two changes.
  Touch();
}

}  // namespace engine
