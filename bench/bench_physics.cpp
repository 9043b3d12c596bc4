// The physics bridge's cost: one physics step of 50 static colliders (a floor and 49 pegs) and 100
// falling balls, through the engine and in bare Box2D, from the same start (compare their step_us). The
// engine's step includes FixedUpdate, the transform sync before and after, and the contact callbacks (every
// peg listens, as bricks do). Balls pass through each other, as in the game. Time is per step.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {
using engine::Vec2;

constexpr int kSteps = 150;  // three seconds: the balls fall through the pegs and pile up
constexpr float kPegRadius = 20, kBallRadius = 18, kBounciness = 0.5f, kFriction = 0.1f;
constexpr int kBallLayer = 1;
const Vec2 kFloorAt{0, -400}, kFloorSize{1400, 40};

std::vector<Vec2> Pegs() {
  std::vector<Vec2> out;
  for (int row = 0; row < 7; ++row)
    for (int col = 0; col < 7; ++col) out.push_back({-390.f + 130 * col + (row % 2) * 65, 130.f * row - 200});
  return out;
}

std::vector<Vec2> Balls() {
  std::vector<Vec2> out;
  for (int row = 0; row < 10; ++row)
    for (int col = 0; col < 10; ++col) out.push_back({-450.f + 100 * col + row * 7, 800.f + 50 * row});
  return out;
}

struct HitCounter : engine::Component {
  int hits = 0;
  void OnCollisionEnter2D(engine::Collision2D&) override { ++hits; }
  void OnCollisionStay2D(engine::Collision2D&) override { ++hits; }
};

struct EngineScene {
  engine::Scene scene;
  EngineScene() {
    engine::Time::Reset();
    engine::PhysicsWorld::Of(scene).IgnoreLayerCollision(kBallLayer, kBallLayer);
    auto& floor = scene.CreateGameObject("floor");
    floor.transform().SetLocalPosition(kFloorAt);
    floor.AddComponent<engine::BoxCollider2D>().SetSize(kFloorSize);
    for (Vec2 p : Pegs()) {
      auto& peg = scene.CreateGameObject("peg");
      peg.transform().SetLocalPosition(p);
      peg.AddComponent<engine::CircleCollider2D>().SetRadius(kPegRadius);
      peg.AddComponent<HitCounter>();
    }
    auto material = engine::PhysicsMaterial2D::Create(kBounciness, kFriction);
    for (Vec2 p : Balls()) {
      auto& ball = scene.CreateGameObject("ball");
      ball.SetLayer(kBallLayer);
      ball.transform().SetLocalPosition(p);
      auto& body = ball.AddComponent<engine::Rigidbody2D>();
      body.SetSharedMaterial(material);
      body.SetBullet(true);
      ball.AddComponent<engine::CircleCollider2D>().SetRadius(kBallRadius);
    }
  }
  void Step() { scene.Frame(engine::Time::fixedDeltaTime); }
  int PegCallbacks() const {
    int n = 0;
    for (auto* c : scene.FindObjectsOfType<HitCounter>()) n += c->hits;
    return n;
  }
};

struct BareScene {
  b2World world{b2Vec2(0, -9.81f)};
  static b2Vec2 M(Vec2 v) { return {v.x / 100, v.y / 100}; }
  BareScene() {
    b2BodyDef def;
    def.position = M(kFloorAt);
    b2PolygonShape box;
    box.SetAsBox(kFloorSize.x / 200, kFloorSize.y / 200);
    b2FixtureDef floor;
    floor.shape = &box;
    floor.friction = 0.4f;  // the engine's default material
    world.CreateBody(&def)->CreateFixture(&floor);
    b2CircleShape peg;
    peg.m_radius = kPegRadius / 100;
    for (Vec2 p : Pegs()) {
      def.position = M(p);
      b2FixtureDef f;
      f.shape = &peg;
      f.friction = 0.4f;
      world.CreateBody(&def)->CreateFixture(&f);
    }
    b2CircleShape ball;
    ball.m_radius = kBallRadius / 100;
    for (Vec2 p : Balls()) {
      b2BodyDef bd;
      bd.type = b2_dynamicBody;
      bd.bullet = true;
      bd.position = M(p);
      b2FixtureDef f;
      f.shape = &ball;
      f.density = 1;
      f.friction = kFriction;
      f.restitution = kBounciness;
      f.filter.categoryBits = 1u << kBallLayer;
      f.filter.maskBits = static_cast<uint16_t>(0xffff & ~(1u << kBallLayer));
      b2Body* body = world.CreateBody(&bd);
      body->CreateFixture(&f);
      b2MassData md;
      body->GetMassData(&md);
      md.I /= md.mass;
      md.mass = 1;
      body->SetMassData(&md);
    }
  }
  void Step() { world.Step(engine::Time::fixedDeltaTime, 8, 3); }
};

// One iteration is a run of kSteps steps; the counter step_us is the mean cost of one step.
template <class SceneT>
void RunSteps(benchmark::State& state) {
  double seconds = 0;
  for (auto _ : state) {
    SceneT scene;
    scene.Step();  // the engine creates its bodies in its first step: not timed, in both
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kSteps; ++i) scene.Step();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(elapsed.count());
    seconds += elapsed.count();
  }
  state.counters["step_us"] = seconds * 1e6 / kSteps / static_cast<double>(state.iterations());
}

void BM_PhysicsStep_Engine(benchmark::State& state) {
  RunSteps<EngineScene>(state);
  EngineScene check;
  for (int i = 0; i <= kSteps; ++i) check.Step();
  state.counters["peg_callbacks"] = check.PegCallbacks();
}
void BM_PhysicsStep_BareBox2D(benchmark::State& state) { RunSteps<BareScene>(state); }
BENCHMARK(BM_PhysicsStep_BareBox2D)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStep_Engine)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
