#pragma once
// Small physics scenes for the bridge's tests: floors, balls, and a component that records the
// contact callbacks it receives.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/HeadlessFixture.h"

namespace testsupport {

struct ContactLog : engine::Component {
  struct Entry {
    long long step;
    engine::GameObject* other;
  };
  std::vector<Entry> enters, stays, triggers;

  void OnCollisionEnter2D(engine::Collision2D& c) override {
    enters.push_back({engine::Time::fixedStepCount, &c.gameObject()});
  }
  void OnCollisionStay2D(engine::Collision2D& c) override {
    stays.push_back({engine::Time::fixedStepCount, &c.gameObject()});
  }
  void OnTriggerEnter2D(engine::Collider2D& other) override {
    triggers.push_back({engine::Time::fixedStepCount, &other.gameObject()});
  }
};

// Moves its object by `step` board units on every fixed step.
struct Mover : engine::Component {
  engine::Vec2 step;
  void FixedUpdate() override {
    engine::Transform& t = transform();
    t.SetLocalPosition(t.localPosition() + engine::Vec3(step));
  }
};

class PhysicsTest : public HeadlessTest {
 protected:
  engine::GameObject& Box(const char* name, engine::Vec2 at, engine::Vec2 size) {
    engine::GameObject& g = scene().CreateGameObject(name);
    g.transform().SetLocalPosition(at);
    g.AddComponent<engine::BoxCollider2D>().SetSize(size);
    return g;
  }
  // A wide static floor whose top is at y = 0.
  engine::GameObject& Floor() { return Box("floor", {0, -50}, {4000, 100}); }

  engine::GameObject& Ball(engine::Vec2 at, float radius = 25,
                           std::shared_ptr<engine::PhysicsMaterial2D> material = nullptr) {
    engine::GameObject& g = scene().CreateGameObject("ball");
    g.transform().SetLocalPosition(at);
    auto& body = g.AddComponent<engine::Rigidbody2D>();
    body.SetSharedMaterial(std::move(material));
    g.AddComponent<engine::CircleCollider2D>().SetRadius(radius);
    return g;
  }

  engine::PhysicsWorld& world() { return engine::PhysicsWorld::Of(scene()); }

  // Steps whole frames until `steps` physics steps have run.
  void StepPhysics(int steps) {
    const long long until = engine::Time::fixedStepCount + steps;
    while (engine::Time::fixedStepCount < until) StepFrames(1);
  }

  static float Y(engine::GameObject& g) { return g.transform().position().y; }
  static float X(engine::GameObject& g) { return g.transform().position().x; }
};

}  // namespace testsupport
