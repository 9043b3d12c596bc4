#pragma once
// Position, scale and rotation (degrees about z) of a game object relative to its parent.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Component;
class GameObject;

// Told when a followed object may need a fresh look.
class TransformFollower {
 public:
  // Its transform or a parent's changed.
  virtual void OnFollowedMoved() = 0;
  // It was destroyed or changed its active state, its layer, or a component's state.
  virtual void OnFollowedChanged() = 0;
  // A component was added to it.
  virtual void OnFollowedCallbacksChanged() {}
  // A component whose class has its own OnCollisionStay2D switched whether it hears stays (`on`).
  virtual void OnFollowedStaysSwitched(const Component&, bool) { OnFollowedCallbacksChanged(); }

  // A tag of its owner's choice, by which the owner knows its own followers.
  const void* kind() const { return mKind; }

 protected:
  explicit TransformFollower(const void* kind = nullptr) : mKind(kind) {}
  ~TransformFollower() = default;

 private:
  const void* mKind;
};

class Transform;

// The plane of one parent, for writing world poses into its children (physics bodies mostly share
// one parent): the parent's part of the inverse is worked out once, with the same float steps as
// InverseTransformPoint. Valid while the parent and its own parents keep their version.
class PlanarParentSpace {
 public:
  explicit PlanarParentSpace(const Transform* parent = nullptr);
  bool IsOf(const Transform* parent) const;
  Vec2 LocalPosition(Vec2 world) const;
  float LocalRotation(float degrees) const { return degrees - mRotation; }

 private:
  const Transform* mParent;
  const Transform* mAbove = nullptr;  // the parent's parent: its part depends on the point
  uint64_t mVersion = 0;
  Vec2 mOffset;
  bool mTurned = false, mScaled = false;
  float mCos = 1, mSin = 0;
  Vec2 mScale{1, 1};
  float mRotation = 0;  // the parent's world rotation
};

class Transform {
 public:
  explicit Transform(GameObject& owner) : mOwner(owner) {}

  GameObject& gameObject() const { return mOwner; }
  Transform* parent() const;

  Vec3 localPosition() const { return mLocalPosition; }
  void SetLocalPosition(Vec3 p) {
    mLocalPosition = p;
    Touch();
  }
  Vec3 localScale() const { return mLocalScale; }
  void SetLocalScale(Vec3 s) {
    mLocalScale = s;
    Touch();
  }
  float localRotation() const { return mLocalRotation; }
  void SetLocalRotation(float degrees) {
    mLocalRotation = degrees;
    Touch();
  }

  // World space.
  Vec3 position() const;
  void SetPosition(Vec3 world);
  float rotation() const;
  void SetRotation(float degrees);
  // Both at once, touching the transform once.
  void SetPositionAndRotation(Vec3 world, float degrees);
  // The same in the plane: the local depth stays as it is (a physics body's pose written back,
  // by the follower `writer`, which is not told).
  void SetPlanarPositionAndRotation(Vec2 world, float degrees, const TransformFollower* writer = nullptr);
  // The same through the plane of its parent; returns the new version.
  uint64_t SetPlanarPose(const PlanarParentSpace& space, Vec2 world, float degrees,
                         const TransformFollower* writer);
  Vec3 lossyScale() const;

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Grows on every change of this transform or one of its parents, so that followers (physics
  // bodies, caches) can tell whether they must re-read the world position. A field read where a
  // follower is at or below this transform; elsewhere it asks the parents.
  uint64_t version() const { return mFollowedBelow ? mVersion : StaleVersion(); }

  // One follower per transform (the physics body of the object); null to stop. A follower is not
  // replaced by another: its owner finds it here.
  void SetFollower(TransformFollower* follower);
  TransformFollower* follower() const { return mFollower; }
  void NotifyFollower() const {
    if (mFollower) mFollower->OnFollowedChanged();
  }
  void NotifyCallbacksChanged() const {
    if (mFollower) mFollower->OnFollowedCallbacksChanged();
  }
  void NotifyStaysSwitched(const Component& component, bool on) const {
    if (mFollower) mFollower->OnFollowedStaysSwitched(component, on);
  }

 private:
  friend class GameObject;
  friend class Scene;
  friend class PlanarParentSpace;
  // Changes are pushed down only into subtrees that hold a follower; the rest read their version
  // from the parents when asked.
  void Touch() {
    mVersion = ++sVersionClock;
    if (mFollowedBelow) Stamp(mVersion);
  }
  void Stamp(uint64_t version);
  void StampChildren(uint64_t version);
  // x and y of InverseTransformPoint (they do not depend on depth), and its depth.
  Vec2 InversePlanar(Vec2 world) const;
  // The same for a point in the parent's space: this transform's own step of it.
  Vec2 FromParentPlanar(Vec2 inParent) const;
  float InverseDepth(float z) const;
  uint64_t StaleVersion() const;
  // Adds to the count of followers at or below this transform and each of its parents.
  void CountFollowers(int delta);
  // The object has just moved from `oldParent` to its current parent.
  void OnParentChanged(GameObject* oldParent);

  static inline uint64_t sVersionClock = 0;

  GameObject& mOwner;
  Vec3 mLocalPosition;
  Vec3 mLocalScale = Vec3::One();
  float mLocalRotation = 0;
  uint64_t mVersion = 0;
  int mFollowedBelow = 0;  // followers at or below this transform
  TransformFollower* mFollower = nullptr;
};

}  // namespace engine
