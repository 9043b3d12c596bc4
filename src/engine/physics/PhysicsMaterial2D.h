#pragma once
// Bounciness and friction shared by every collider (or body) that uses the material. A change
// reaches all of them before the next physics step, contacts already touching included.
#include <cstdint>
#include <memory>

namespace engine {

class PhysicsMaterial2D {
 public:
  static constexpr float kDefaultFriction = 0.4f;

  explicit PhysicsMaterial2D(float bounciness = 0, float friction = kDefaultFriction)
      : mBounciness(bounciness), mFriction(friction) {}
  static std::shared_ptr<PhysicsMaterial2D> Create(float bounciness, float friction) {
    return std::make_shared<PhysicsMaterial2D>(bounciness, friction);
  }

  float bounciness() const { return mBounciness; }
  void SetBounciness(float value) {
    mBounciness = value;
    Changed();
  }
  float friction() const { return mFriction; }
  void SetFriction(float value) {
    mFriction = value;
    Changed();
  }

  // Grows on every change; the physics world compares it to what it last applied.
  uint64_t version() const { return mVersion; }
  // Grows on a change of any material: the physics world then looks at every body.
  static uint64_t Epoch() { return sEpoch; }

 private:
  void Changed() {
    ++mVersion;
    ++sEpoch;
  }
  static inline uint64_t sEpoch = 0;
  float mBounciness;
  float mFriction;
  uint64_t mVersion = 0;
};

}  // namespace engine
