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
  std::array<ContactPoint2D, 2> contacts{};

  GameObject& gameObject() const;  // the other object
  const ContactPoint2D& GetContact(int i) const { return contacts[static_cast<size_t>(i)]; }
};

}  // namespace engine
