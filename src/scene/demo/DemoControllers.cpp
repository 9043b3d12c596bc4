/*
 * Runs a small physics demo in which one component drops balls at a fixed interval and another
 * counts and removes those entering its trigger. They are linked by the object name "ball", which
 * DropBall gives and OnTriggerEnter2D checks, so a rename must change both.
 */
#include "scene/demo/DemoControllers.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace scene::demo {

void BallDropper::Start() {
  InvokeRepeating([this] { DropBall(); }, 0, interval);
}

void BallDropper::DropBall() {
  auto& ball = scene().CreateGameObject("ball");
  ball.transform().SetLocalPosition({static_cast<float>(engine::Random::Range(-380, 381)), 880, 0});
  auto& look = ball.AddComponent<engine::SpriteRenderer>();
  look.sprite = ballSprite;
  look.sortingOrder = 5;
  auto& body = ball.AddComponent<engine::Rigidbody2D>();
  body.SetSharedMaterial(engine::PhysicsMaterial2D::Create(0.5f, 0.1f));
  ball.AddComponent<engine::CircleCollider2D>().SetRadius(22);
}

void CatchZone::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject().name() != "ball") return;
  ++caught;
  // The counter text and the burst are both optional; balls are counted and removed without them.
  if (counter) counter->text = engine::Cat("Caught: ", caught);
  if (burst) {
    // The burst is moved to the ball first, so that it plays where the ball was caught.
    burst->transform().SetPosition(other.transform().position());
    burst->Play();
  }
  engine::Destroy(other.gameObject());
}

}  // namespace scene::demo
