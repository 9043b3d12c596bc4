/*
 * Launches a ball along its own up direction and reads or changes the physics material on its
 * body; where the body or material is missing, a change does nothing and a read gives 0.
 */
#include "board/BallController.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {
engine::PhysicsMaterial2D* MaterialOf(const engine::Component& ball) {
  auto* body = ball.GetComponent<engine::Rigidbody2D>();
  return body ? body->sharedMaterial().get() : nullptr;
}
}  // namespace

void BallController::addForce() {
  auto* body = GetComponent<engine::Rigidbody2D>();
  if (!body) return;
  const float radians = transform().rotation() * engine::kDegToRad;
  // The up axis turned counterclockwise by the rotation: (0, 1) at 0 degrees, (-1, 0) at 90. With
  // a thrust of -10, an unrotated ball is pushed by (0, -10).
  const engine::Vec2 up{-std::sin(radians), std::cos(radians)};
  body->AddForce(up * thrust, engine::ForceMode2D::Force);
  body->SetGravityScale(giavityScale);
}

void BallController::ChangeBounciness(float bounciness) {
  if (auto* material = MaterialOf(*this)) material->SetBounciness(bounciness);
}

float BallController::GetBounciness() const {
  auto* material = MaterialOf(*this);
  return material ? material->bounciness() : 0;
}

void BallController::ChangeFricition(float friction) {
  if (auto* material = MaterialOf(*this)) material->SetFriction(friction);
}

float BallController::GetFricition() const {
  auto* material = MaterialOf(*this);
  return material ? material->friction() : 0;
}

void BallController::removeBall() { engine::Destroy(gameObject()); }
