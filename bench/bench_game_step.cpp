// The whole game step against bare Box2D stepping the very same world. The game scene runs with N
// balls in flight (N = 1, 10, 30, 100, 300); every fifth of a second of game time its Box2D world
// is copied body for body and fixture for fixture into a bare b2World, which then takes as many
// steps as the game took in that stretch (after one untimed step that makes its contacts). Only
// the game frames and the bare steps are timed, on the CPU time of this thread. ratio = game
// time / bare time; ms_per_game_s is the game's cost of one second of play at 60 frames a second.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <ctime>
#include <memory>
#include <vector>

#include "GameRun.h"
#include "engine/physics/PhysicsWorld.h"

namespace {
// Time on the CPU of this thread: on a shared machine, time spent waiting for a core counts for
// neither side.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

constexpr int kWarmUpFrames = 5 * 60;  // the balls spread over the whole height of the board
constexpr int kSegmentFrames = 12;
constexpr int kSegments = 150;  // thirty seconds of play measured

// Body for body, fixture for fixture, in the same order, with the same velocities and masses.
std::unique_ptr<b2World> CopyWorld(const b2World& from) {
  auto to = std::make_unique<b2World>(from.GetGravity());
  to->SetContinuousPhysics(from.GetContinuousPhysics());
  to->SetAllowSleeping(from.GetAllowSleeping());
  to->SetWarmStarting(from.GetWarmStarting());
  to->SetSubStepping(from.GetSubStepping());
  std::vector<const b2Body*> bodies;
  for (const b2Body* b = from.GetBodyList(); b; b = b->GetNext()) bodies.push_back(b);
  // Box2D puts new bodies and fixtures first: create from the back to keep the order.
  for (auto it = bodies.rbegin(); it != bodies.rend(); ++it) {
    const b2Body& b = **it;
    b2BodyDef def;
    def.type = b.GetType();
    def.position = b.GetPosition();
    def.angle = b.GetAngle();
    def.linearVelocity = b.GetLinearVelocity();
    def.angularVelocity = b.GetAngularVelocity();
    def.linearDamping = b.GetLinearDamping();
    def.angularDamping = b.GetAngularDamping();
    def.allowSleep = b.IsSleepingAllowed();
    def.awake = b.IsAwake();
    def.fixedRotation = b.IsFixedRotation();
    def.bullet = b.IsBullet();
    def.enabled = b.IsEnabled();
    def.gravityScale = b.GetGravityScale();
    b2Body* copy = to->CreateBody(&def);
    std::vector<const b2Fixture*> fixtures;
    for (const b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
    for (auto fit = fixtures.rbegin(); fit != fixtures.rend(); ++fit) {
      const b2Fixture& f = **fit;
      b2FixtureDef fd;
      fd.shape = f.GetShape();
      fd.friction = f.GetFriction();
      fd.restitution = f.GetRestitution();
      fd.restitutionThreshold = f.GetRestitutionThreshold();
      fd.density = f.GetDensity();
      fd.isSensor = f.IsSensor();
      fd.filter = f.GetFilterData();
      copy->CreateFixture(&fd);
    }
    if (b.GetType() == b2_dynamicBody) {
      b2MassData mass;
      b.GetMassData(&mass);
      copy->SetMassData(&mass);
    }
  }
  return to;
}

void BM_GameStepVsBareBox2D(benchmark::State& state) {
  const int balls = static_cast<int>(state.range(0));
  double game = 0, bare = 0, gameSeconds = 0;
  int bodies = 0;
  for (auto _ : state) {
    bench::GameRun run(balls, "brickfall-bench-step");
    for (int i = 0; i < kWarmUpFrames; ++i) run.Frame();
    const auto& world = engine::PhysicsWorld::Of(*run.scene).box2d();
    double gameHere = 0;
    for (int segment = 0; segment < kSegments; ++segment) {
      auto copy = CopyWorld(world);
      const long long stepsBefore = engine::Time::fixedStepCount;
      const double start = ThreadSeconds();
      for (int i = 0; i < kSegmentFrames; ++i) run.Frame();
      gameHere += ThreadSeconds() - start;
      const long long steps = engine::Time::fixedStepCount - stepsBefore;
      copy->Step(engine::Time::fixedDeltaTime, 8, 3);
      const double bareStart = ThreadSeconds();
      for (long long i = 0; i < steps; ++i) copy->Step(engine::Time::fixedDeltaTime, 8, 3);
      bare += ThreadSeconds() - bareStart;
    }
    game += gameHere;
    bodies = world.GetBodyCount();
    gameSeconds += kSegments * kSegmentFrames * bench::kFrame;
    state.SetIterationTime(gameHere);
  }
  state.counters["ratio"] = bare > 0 ? game / bare : 0;
  state.counters["ms_per_game_s"] = game * 1e3 / gameSeconds;
  state.counters["bare_ms_per_game_s"] = bare * 1e3 / gameSeconds;
  state.counters["bodies"] = bodies;
}
BENCHMARK(BM_GameStepVsBareBox2D)
    ->Arg(1)
    ->Arg(10)
    ->Arg(30)
    ->Arg(100)
    ->Arg(300)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
