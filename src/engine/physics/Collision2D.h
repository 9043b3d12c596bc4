#pragma once
// What a contact callback receives. Points are world positions in board units; velocities are in
// metres per second (see PhysicsWorld::kUnitsPerMetre).
#include <array>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
  Vec2 point;
  Vec2 normal;  // unit length, pointing from the other collider toward this one
};

struct Collision2D {
  Collider2D* collider = nullptr;       // the other collider
  Collider2D* otherCollider = nullptr;  // the receiving object's own collider
  Rigidbody2D* rigidbody = nullptr;     // the other collider's body, null for a static collider
  Vec2 relativeVelocity;                // the other body's velocity minus this one's
  int contactCount = 0;

  GameObject& gameObject() const;  // the other object
  // Worked out on first use from the manifold kept at the step: most receivers never look.
  const ContactPoint2D& GetContact(int i) const;

  // The physics bridge's own: the contact's manifold and the two bodies' poses at the step, in
  // Box2D's terms, and whether this is the collision seen from the other side.
  struct Manifold {
    Vec2 localNormal, localPoint;
    std::array<Vec2, 2> localPoints{};
    int type = 0;
    Vec2 positionA, positionB;
    float cosA = 1, sinA = 0, cosB = 1, sinB = 0;
    float radiusA = 0, radiusB = 0;
    bool mirrored = false;
  } manifold;

 private:
  mutable std::array<ContactPoint2D, 2> mContacts{};
  mutable bool mResolved = false;
};

}  // namespace engine
