#pragma once
// A collider gives shape to the Rigidbody2D on its own object; on an object without one it forms
// a static body. Sizes and offsets are in the object's local board units, so the object's scale
// applies. A trigger reports OnTriggerEnter2D instead of colliding.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsMaterial2D;
class PhysicsWorld;
class Rigidbody2D;
class ShapeBuilder;
struct BodyLink;

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  Vec2 offset() const { return mOffset; }
  void SetOffset(Vec2 offset);
  bool isTrigger() const { return mIsTrigger; }
  void SetIsTrigger(bool on);
  // The collider's own material; without one it uses its body's, then the default.
  const std::shared_ptr<PhysicsMaterial2D>& sharedMaterial() const { return mMaterial; }
  void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);
  Rigidbody2D* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // Subclasses call this when their shape changes; the fixtures are rebuilt before the next step.
  void MarkShapeDirty();

 private:
  friend class PhysicsWorld;
  friend class ContactRecorder;
  friend struct BodyLink;
  // Adds the collider's shapes in object-local board units.
  virtual void BuildShape(ShapeBuilder& builder) const = 0;

  Vec2 mOffset;
  bool mIsTrigger = false;
  bool mShapeDirty = true;
  std::shared_ptr<PhysicsMaterial2D> mMaterial;
  BodyLink* mLink = nullptr;
  PhysicsWorld* mWorld = nullptr;
};

}  // namespace engine
