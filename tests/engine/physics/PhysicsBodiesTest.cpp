// Bodies: forces, write-back, scale, materials, code-driven moves, lifetime and layers.
#include <cmath>
#include <vector>

#include "PhysicsTestScene.h"

namespace testsupport {
namespace {
using engine::ForceMode2D;
using engine::Rigidbody2D;
using engine::Vec2;

class PhysicsBodies : public PhysicsTest {};

TEST_F(PhysicsBodies, FallsUnderGravityAtOneHundredUnitsPerMetre) {
  auto& ball = Ball({0, 0});
  StepPhysics(50);  // one second
  // Box2D integrates velocity first: y = -g dt^2 n(n+1)/2.
  EXPECT_NEAR(Y(ball), -9.81f * 0.02f * 0.02f * 50 * 51 / 2 * 100, 1.0f);
  EXPECT_NEAR(ball.GetComponent<Rigidbody2D>()->velocity().y, -9.81f, 0.01f);
}

TEST_F(PhysicsBodies, ABodyAtRestSleepsUnlessSleepingIsOff) {
  Floor();
  auto& sleeper = Ball({-200, 25});
  auto& waker = Ball({200, 25});
  waker.GetComponent<Rigidbody2D>()->SetSleepingAllowed(false);
  StepPhysics(100);  // two seconds at rest on the floor
  EXPECT_FALSE(sleeper.GetComponent<Rigidbody2D>()->IsAwake());
  EXPECT_TRUE(waker.GetComponent<Rigidbody2D>()->IsAwake());
  waker.GetComponent<Rigidbody2D>()->SetSleepingAllowed(true);  // reaches a body that exists
  StepPhysics(100);
  EXPECT_FALSE(waker.GetComponent<Rigidbody2D>()->IsAwake());
}

TEST_F(PhysicsBodies, ForceActsForOneStepAndImpulseAtOnceScaledByMass) {
  struct Case {
    ForceMode2D mode;
    float mass;
    float expectedVelocity;  // m/s after one step
  } cases[] = {{ForceMode2D::Force, 1, 10 * 0.02f},
               {ForceMode2D::Force, 2, 5 * 0.02f},
               {ForceMode2D::Impulse, 1, 10},
               {ForceMode2D::Impulse, 4, 2.5f}};
  for (const Case& c : cases) {
    auto& ball = Ball({0, 0});
    auto& body = *ball.GetComponent<Rigidbody2D>();
    body.SetGravityScale(0);
    body.SetMass(c.mass);
    body.AddForce({10, 0}, c.mode);  // before the body exists in the world
    StepPhysics(1);
    EXPECT_NEAR(body.velocity().x, c.expectedVelocity, 1e-4) << "mass " << c.mass;
    body.AddForce({10, 0}, c.mode);  // and once it does
    StepPhysics(1);
    EXPECT_NEAR(body.velocity().x, 2 * c.expectedVelocity, 1e-4) << "mass " << c.mass;
    engine::Destroy(ball);
  }
  // A massless body takes an early impulse like a very light one, not as an infinite velocity.
  auto& light = *Ball({0, 0}).GetComponent<Rigidbody2D>();
  light.SetGravityScale(0);
  light.SetMass(0);
  light.AddForce({10, 0}, ForceMode2D::Impulse);
  StepPhysics(1);
  EXPECT_TRUE(std::isfinite(light.velocity().x));
  EXPECT_GT(light.velocity().x, 10);
  EXPECT_TRUE(std::isfinite(light.position().x));
}

TEST_F(PhysicsBodies, ObjectScaleAppliesToColliderSize) {
  Floor();
  auto& ball = Ball({0, 100}, 10);
  ball.transform().SetLocalScale({3, 3, 1});
  StepPhysics(100);
  EXPECT_NEAR(Y(ball), 30, 1.5);  // radius 10 at scale 3 rests 30 above the floor
}

TEST_F(PhysicsBodies, ScaleOfAParentOrTheObjectChangedLaterResizesTheCollider) {
  Floor();
  auto& holder = scene().CreateGameObject("holder");
  auto& ball = Ball({0, 30}, 10);
  ball.SetParent(&holder);
  StepPhysics(60);
  ASSERT_NEAR(Y(ball), 10, 1);
  ball.transform().SetLocalPosition({50, 30});  // a move alone keeps the size
  StepPhysics(60);
  EXPECT_NEAR(Y(ball), 10, 1);
  holder.transform().SetLocalScale({2, 2, 1});
  StepPhysics(60);
  EXPECT_NEAR(Y(ball), 20, 1);
  holder.transform().SetLocalPosition({-20, 0});  // the parent moved, its scale as it was
  ball.transform().SetLocalScale({2, 2, 1});
  StepPhysics(60);
  EXPECT_NEAR(Y(ball), 40, 1);
}

TEST_F(PhysicsBodies, BoxesOfRepeatedAndNewSizesEachKeepTheirOwnShape) {
  const float heights[] = {20, 40, 20, 60, 80, 100, 40, 120, 20};
  std::vector<engine::GameObject*> balls;
  float x = 0;
  for (float h : heights) {
    Box("step", {x, 0}, {60, h});
    balls.push_back(&Ball({x, h / 2 + 15}, 10));
    x += 100;
  }
  StepPhysics(60);
  for (size_t i = 0; i < balls.size(); ++i) EXPECT_NEAR(Y(*balls[i]), heights[i] / 2 + 10, 1) << i;
}

TEST_F(PhysicsBodies, SharedMaterialChangeReachesEveryColliderUsingIt) {
  Floor();
  auto shared = engine::PhysicsMaterial2D::Create(0.8f, 0.4f);
  auto own = engine::PhysicsMaterial2D::Create(0.8f, 0.4f);
  engine::GameObject* balls[] = {&Ball({-300, 500}, 25, shared), &Ball({0, 500}, 25, shared),
                                 &Ball({300, 500}, 25, own)};
  // Drops every ball from y = 500 and returns the highest point each reaches after its first bounce.
  auto bounce = [&] {
    std::vector<float> peak(3, 0);
    std::vector<bool> bounced(3, false);
    for (auto* b : balls) {
      b->transform().SetLocalPosition({X(*b), 500});
      b->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
    }
    for (int step = 0; step < 120; ++step) {
      StepPhysics(1);
      for (size_t i = 0; i < 3; ++i) {
        const float vy = balls[i]->GetComponent<Rigidbody2D>()->velocity().y;
        if (vy > 0) bounced[i] = true;
        if (bounced[i]) peak[i] = std::max(peak[i], Y(*balls[i]));
      }
    }
    return peak;
  };
  const auto before = bounce();
  for (float p : before) EXPECT_GT(p, 250);
  shared->SetBounciness(0);
  const auto after = bounce();
  EXPECT_LT(after[0], 40);
  EXPECT_LT(after[1], 40);
  EXPECT_GT(after[2], 250);  // a different material is untouched
}

TEST_F(PhysicsBodies, MaterialChangeReachesContactsAlreadyTouching) {
  Floor();
  auto material = engine::PhysicsMaterial2D::Create(0, 0.4f);
  auto& ball = Ball({0, 25}, 25, material);
  auto& body = *ball.GetComponent<Rigidbody2D>();
  StepPhysics(5);
  material->SetBounciness(1);
  // Pressed into the floor while the contact persists: with full bounciness it comes back up.
  body.SetVelocity({0, -5});
  StepPhysics(1);
  EXPECT_GT(body.velocity().y, 3);
}

TEST_F(PhysicsBodies, KinematicBodyMovedByCodePushesBall) {
  Floor();
  auto& ball = Ball({0, 25});
  auto& pusher = Box("pusher", {-100, 40}, {100, 80});
  pusher.AddComponent<Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
  pusher.AddComponent<Mover>().step = {4, 0};
  auto& log = ball.AddComponent<ContactLog>();
  StepPhysics(50);
  EXPECT_NEAR(X(pusher), 100, 0.5);  // the code's position, not the physics'
  EXPECT_EQ(std::count_if(log.enters.begin(), log.enters.end(), [&](auto& e) { return e.other == &pusher; }),
            1);
  EXPECT_GT(X(ball), X(pusher) + 50 + 25 - 2);  // pushed ahead, not overlapped
}

TEST_F(PhysicsBodies, BodiesUnderSeveralParentsWriteBackIntoTheirOwnParentsSpace) {
  auto& turned = scene().CreateGameObject("turned");
  turned.transform().SetLocalPosition({100, 50});
  turned.transform().SetLocalRotation(30);
  turned.transform().SetLocalScale({2, 2, 1});
  auto& moved = scene().CreateGameObject("moved");
  moved.transform().SetLocalPosition({-200, 0});
  // Written back in this order: the parent changes from one body to the next, stays for one, and
  // the last one's is the first one's of the next step.
  engine::GameObject* parents[] = {&turned, &moved, &moved, &turned};
  std::vector<engine::GameObject*> balls;
  for (engine::GameObject* parent : parents) {
    engine::GameObject& ball = Ball({static_cast<float>(balls.size()) * 60, 0}, 10);
    ball.SetParent(parent);
    balls.push_back(&ball);
  }
  auto expectWhereTheirBodiesAre = [&](const char* when) {
    for (engine::GameObject* ball : balls) {
      const Vec2 body = ball->GetComponent<Rigidbody2D>()->position();
      EXPECT_NEAR(X(*ball), body.x, 0.01f) << when;
      EXPECT_NEAR(Y(*ball), body.y, 0.01f) << when;
    }
  };
  StepPhysics(10);
  expectWhereTheirBodiesAre("falling");
  turned.transform().SetLocalRotation(50);  // between two steps
  moved.transform().SetLocalPosition({-150, 10});
  StepPhysics(1);
  expectWhereTheirBodiesAre("after the parents moved");
  StepPhysics(5);
  expectWhereTheirBodiesAre("later");
}

TEST_F(PhysicsBodies, AnObjectMadeAfterAnotherWentStartsWithNothingOfIt) {
  // The one that goes: moved by code, and known to hear nothing (it touched a ball).
  Floor();
  Ball({0, 25});
  auto& pusher = Box("pusher", {-60, 40}, {40, 80});
  pusher.AddComponent<Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
  pusher.AddComponent<Mover>().step = {2, 0};
  StepPhysics(20);
  engine::Destroy(pusher);
  StepFrames(1);
  auto& fresh = Ball({400, 200});
  auto& log = fresh.AddComponent<ContactLog>();
  StepPhysics(60);
  EXPECT_NEAR(Y(fresh), 25, 2);  // fell and rests: its pose is written back
  ASSERT_EQ(log.enters.size(), 1u);
  EXPECT_EQ(log.enters[0].other, scene().Find("floor"));
}

TEST_F(PhysicsBodies, ABodyFollowsItsTypeWhenItChanges) {
  auto& box = Box("box", {0, 0}, {20, 20});
  StepPhysics(5);  // static: it stays
  EXPECT_EQ(Y(box), 0);
  auto& body = box.AddComponent<Rigidbody2D>();
  StepPhysics(10);
  const float fallen = Y(box);
  EXPECT_LT(fallen, -5);
  body.SetBodyType(engine::RigidbodyType2D::Static);
  StepPhysics(10);
  EXPECT_EQ(Y(box), fallen);
  body.SetBodyType(engine::RigidbodyType2D::Dynamic);
  StepPhysics(10);
  EXPECT_LT(Y(box), fallen - 5);
  engine::Destroy(body);  // the collider stays: static again
  StepFrames(1);
  const float stopped = Y(box);
  StepPhysics(10);
  EXPECT_EQ(Y(box), stopped);
}

TEST_F(PhysicsBodies, StaticColliderFollowsItsObjectWhenCodeMovesIt) {
  auto& ledge = Box("ledge", {1000, 0}, {200, 20});
  auto& ball = Ball({0, 40});
  StepPhysics(1);
  ledge.transform().SetLocalPosition({0, 0});  // moved under the ball
  StepPhysics(50);
  EXPECT_NEAR(Y(ball), 35, 1.5);
}

TEST_F(PhysicsBodies, DeactivatedBodiesStopCollidingAndDestroyedOnesLeaveTheWorld) {
  auto& ledge = Box("ledge", {0, 0}, {200, 20});
  auto& ball = Ball({0, 35});
  StepPhysics(10);
  EXPECT_NEAR(Y(ball), 35, 1.5);
  EXPECT_EQ(world().bodyCount(), 2);

  ledge.SetActive(false);
  StepPhysics(15);
  EXPECT_LT(Y(ball), 25);  // falling through where the ledge was
  ledge.transform().SetLocalPosition({0, Y(ball) - 40});
  ledge.SetActive(true);
  StepPhysics(30);
  const float restingY = Y(ball);
  EXPECT_NEAR(restingY, Y(ledge) + 35, 1.5);  // caught again

  engine::Destroy(ledge);
  StepFrames(1);
  EXPECT_EQ(world().bodyCount(), 1);
  StepPhysics(10);
  EXPECT_LT(Y(ball), restingY - 10);
}

TEST_F(PhysicsBodies, EveryFixtureOfAManyPartColliderIsRebuiltAndRemoved) {
  // Three segments, one ball over each: a segment left behind by a rebuild or a removal holds its ball.
  auto& line = scene().CreateGameObject("line");
  auto& edges = line.AddComponent<engine::EdgeCollider2D>();
  edges.SetPoints({{-300, 0}, {-100, 0}, {100, 0}, {300, 0}});
  engine::GameObject* balls[] = {&Ball({-200, 35}), &Ball({0, 35}), &Ball({200, 35})};
  StepPhysics(10);
  for (auto* b : balls) EXPECT_NEAR(Y(*b), 25, 1.5);

  edges.SetPoints({{-300, -100}, {-100, -100}, {100, -100}, {300, -100}});
  StepPhysics(40);
  for (auto* b : balls) EXPECT_NEAR(Y(*b), -75, 1.5);

  edges.SetEnabled(false);
  StepPhysics(15);
  for (auto* b : balls) EXPECT_LT(Y(*b), -90);
}

TEST_F(PhysicsBodies, ChangesToABodyAtRestReachTheWorld) {
  // Each ledge holds a ball long enough to be left alone by the sync, then changes.
  constexpr int kIgnored = 5;
  world().IgnoreLayerCollision(kIgnored, 0);
  struct Case {
    const char* what;
    void (*change)(engine::GameObject& ledge);
  };
  const Case cases[] = {
      {"collider disabled",
       [](engine::GameObject& l) { l.GetComponent<engine::Collider2D>()->SetEnabled(false); }},
      {"collider destroyed",
       [](engine::GameObject& l) { engine::Destroy(*l.GetComponent<engine::Collider2D>()); }},
      {"a trigger now",
       [](engine::GameObject& l) { l.GetComponent<engine::Collider2D>()->SetIsTrigger(true); }},
      {"an ignored layer", [](engine::GameObject& l) { l.SetLayer(kIgnored); }},
      {"shrunk away",
       [](engine::GameObject& l) {
         l.GetComponent<engine::BoxCollider2D>()->SetSize({2, 2});
       }},
  };
  std::vector<std::pair<engine::GameObject*, engine::GameObject*>> pairs;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const float x = static_cast<float>(i) * 400;
    pairs.emplace_back(&Box("ledge", {x, 0}, {200, 20}), &Ball({x + 40, 35}));
  }
  StepPhysics(30);
  for (size_t i = 0; i < std::size(cases); ++i) {
    ASSERT_NEAR(Y(*pairs[i].second), 35, 1.5) << cases[i].what;
    cases[i].change(*pairs[i].first);
  }
  StepPhysics(15);
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_LT(Y(*pairs[i].second), 25) << cases[i].what;
}

TEST_F(PhysicsBodies, IgnoredLayersPassThroughEachOther) {
  constexpr int kBalls = 3;
  world().IgnoreLayerCollision(kBalls, kBalls);
  Floor();
  auto& lower = Ball({0, 25});
  auto& upper = Ball({0, 200});
  auto& other = Ball({300, 25});
  auto& onOther = Ball({300, 200});
  lower.SetLayer(kBalls);
  upper.SetLayer(kBalls);
  other.SetLayer(kBalls);  // onOther stays on layer 0
  StepPhysics(80);
  EXPECT_NEAR(Y(upper), 25, 1.5);    // fell through its neighbour onto the floor
  EXPECT_NEAR(Y(onOther), 75, 1.5);  // stacked
  EXPECT_NEAR(Y(lower), 25, 1.5);
  EXPECT_NEAR(Y(other), 25, 1.5);
}

}  // namespace
}  // namespace testsupport
