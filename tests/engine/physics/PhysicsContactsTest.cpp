// Contact and trigger callbacks: when they come, how often, and to whom.
#include "PhysicsTestScene.h"

namespace testsupport {
namespace {
using engine::Vec2;

class PhysicsContacts : public PhysicsTest {};

TEST_F(PhysicsContacts, RestingBallGetsOneEnterThenOneStayPerStepOnBothObjects) {
  auto& floor = Floor();
  auto& ball = Ball({0, 25});  // resting on the floor from the start
  auto& ballLog = ball.AddComponent<ContactLog>();
  auto& floorLog = floor.AddComponent<ContactLog>();
  const long long first = engine::Time::fixedStepCount + 1;
  StepPhysics(30);

  for (ContactLog* log : {&ballLog, &floorLog}) {
    ASSERT_EQ(log->enters.size(), 1u);
    EXPECT_EQ(log->enters[0].step, first);
    ASSERT_EQ(log->stays.size(), 29u);
    for (size_t i = 0; i < log->stays.size(); ++i)
      EXPECT_EQ(log->stays[i].step, first + 1 + static_cast<long long>(i));
  }
  EXPECT_EQ(ballLog.enters[0].other, &floor);
  EXPECT_EQ(floorLog.stays.back().other, &ball);
  EXPECT_TRUE(ballLog.triggers.empty());
}

TEST_F(PhysicsContacts, StaysEndWhenThePartnerGoesAndStartOverWhenItComesBack) {
  // Two balls rest on the floor; one is switched off and on, the other destroyed.
  auto& floor = Floor();
  auto& kept = Ball({-100, 25});
  auto& gone = Ball({100, 25});
  auto& floorLog = floor.AddComponent<ContactLog>();
  StepPhysics(5);
  ASSERT_EQ(floorLog.enters.size(), 2u);
  engine::Destroy(gone);
  kept.SetActive(false);
  StepPhysics(5);
  const size_t staysWhileAway = floorLog.stays.size();
  StepPhysics(5);
  EXPECT_EQ(floorLog.stays.size(), staysWhileAway);  // nobody left touching the floor
  kept.SetActive(true);
  StepPhysics(5);
  ASSERT_EQ(floorLog.enters.size(), 3u);
  EXPECT_EQ(floorLog.enters.back().other, &kept);
  EXPECT_GT(floorLog.stays.size(), staysWhileAway);
  EXPECT_EQ(floorLog.stays.back().other, &kept);
}

TEST_F(PhysicsContacts, ListenersAddedOrSwitchedDuringAContactHearItsStays) {
  auto& floor = Floor();
  Ball({0, 25});
  StepPhysics(3);
  auto& late = floor.AddComponent<ContactLog>();  // the contact began without it
  StepPhysics(3);
  EXPECT_TRUE(late.enters.empty());
  EXPECT_EQ(late.stays.size(), 3u);
  late.SetEnabled(false);
  StepPhysics(3);
  EXPECT_EQ(late.stays.size(), 3u);
  late.SetEnabled(true);
  StepPhysics(3);
  EXPECT_EQ(late.stays.size(), 6u);
}

TEST_F(PhysicsContacts, StaysSwitchedOffAreNotHeardUntilSwitchedOnAgain) {
  auto& floor = Floor();
  auto& quiet = floor.AddComponent<ContactLog>();
  quiet.SetHearingStays(false);  // before its first contact
  auto& heard = Ball({-100, 25});
  Ball({100, 25});  // nobody on it listens
  auto& heardLog = heard.AddComponent<ContactLog>();
  StepPhysics(3);
  EXPECT_EQ(quiet.enters.size(), 2u);  // enters still come
  EXPECT_TRUE(quiet.stays.empty());
  EXPECT_EQ(heardLog.stays.size(), 2u);  // the other side hears its own
  quiet.SetHearingStays(true);
  const long long next = engine::Time::fixedStepCount + 1;
  StepPhysics(1);
  ASSERT_EQ(quiet.stays.size(), 2u);  // both balls, from the very next step
  EXPECT_EQ(quiet.stays[0].step, next);
  EXPECT_NE(quiet.stays[0].other, quiet.stays[1].other);
}

TEST_F(PhysicsContacts, StaysAreHeardWhileAnyEnabledListenerOfTheObjectHearsThem) {
  auto& floor = Floor();
  Ball({0, 25});
  auto& a = floor.AddComponent<ContactLog>();
  auto& b = floor.AddComponent<ContactLog>();
  StepPhysics(2);
  ASSERT_EQ(a.stays.size(), 1u);
  // Each row switches something, steps once and says who hears that step's stay.
  struct Row {
    const char* what;
    std::function<void()> change;
    bool aHears, bHears;
  } rows[] = {
      {"a off, b still on", [&] { a.SetHearingStays(false); }, false, true},
      {"both off", [&] { b.SetHearingStays(false); }, false, false},
      {"a on again", [&] { a.SetHearingStays(true); }, true, false},
      {"b on again", [&] { b.SetHearingStays(true); }, true, true},
      {"b disabled", [&] { b.SetEnabled(false); }, true, false},
      {"disabled b off", [&] { b.SetHearingStays(false); }, true, false},
      {"b enabled, still off", [&] { b.SetEnabled(true); }, true, false},
      {"a off: nobody", [&] { a.SetHearingStays(false); }, false, false},
      {"b on", [&] { b.SetHearingStays(true); }, false, true},
  };
  for (const Row& row : rows) {
    const size_t aBefore = a.stays.size(), bBefore = b.stays.size();
    row.change();
    StepPhysics(1);
    EXPECT_EQ(a.stays.size() - aBefore, row.aHears ? 1u : 0u) << row.what;
    EXPECT_EQ(b.stays.size() - bBefore, row.bHears ? 1u : 0u) << row.what;
  }
}

TEST_F(PhysicsContacts, CollisionCarriesPointsNormalAndRelativeVelocity) {
  auto& floor = Floor();
  auto& ball = Ball({0, 200});
  struct Capture : engine::Component {
    engine::Collision2D seen;
    int count = 0;
    void OnCollisionEnter2D(engine::Collision2D& c) override {
      if (count++ == 0) seen = c;
    }
  };
  auto& capture = ball.AddComponent<Capture>();
  auto& floorSide = floor.AddComponent<Capture>();
  StepPhysics(60);
  ASSERT_EQ(capture.count, 1);
  const engine::Collision2D& c = capture.seen;
  EXPECT_EQ(&c.gameObject(), scene().Find("floor"));
  EXPECT_EQ(c.rigidbody, nullptr);  // the floor is static
  EXPECT_EQ(c.otherCollider, ball.GetComponent<engine::CircleCollider2D>());
  ASSERT_GE(c.contactCount, 1);
  EXPECT_NEAR(c.GetContact(0).point.x, 0, 1);
  EXPECT_NEAR(c.GetContact(0).point.y, 0, 3);
  EXPECT_NEAR(c.GetContact(0).normal.y, 1, 1e-3);  // from the floor toward the ball
  // The floor is at rest and the ball falls: the floor moves up relative to the ball (m/s).
  EXPECT_GT(c.relativeVelocity.y, 1.0f);
  // Read well after the step, the points are those of the step; the floor sees the normal the
  // other way.
  const engine::Collision2D& f = floorSide.seen;
  ASSERT_EQ(f.contactCount, c.contactCount);
  EXPECT_FLOAT_EQ(f.GetContact(0).point.y, c.GetContact(0).point.y);
  EXPECT_NEAR(f.GetContact(0).normal.y, -1, 1e-3);
  EXPECT_LT(f.relativeVelocity.y, -1.0f);
}

// Callbacks inherited from a base, or kept private, are heard like any other.
struct LogBelow : ContactLog {};
class PrivateEnter : public engine::Component {
 public:
  int enters = 0;

 private:
  void OnCollisionEnter2D(engine::Collision2D&) override { ++enters; }
};

TEST_F(PhysicsContacts, InheritedAndPrivateCallbacksAreHeard) {
  Floor();
  auto& ball = Ball({0, 25});
  auto& inherited = ball.AddComponent<LogBelow>();
  auto& hidden = ball.AddComponent<PrivateEnter>();
  StepPhysics(3);
  EXPECT_EQ(inherited.enters.size(), 1u);
  EXPECT_EQ(inherited.stays.size(), 2u);
  EXPECT_EQ(hidden.enters, 1);
}

TEST_F(PhysicsContacts, BallFallingThroughTriggerEntersOnceOnBothSides) {
  auto& zone = Box("zone", {0, 0}, {300, 40});
  zone.GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
  auto& ball = Ball({0, 150});
  auto& ballLog = ball.AddComponent<ContactLog>();
  auto& zoneLog = zone.AddComponent<ContactLog>();
  StepPhysics(60);

  ASSERT_EQ(ballLog.triggers.size(), 1u);
  EXPECT_EQ(ballLog.triggers[0].other, &zone);
  ASSERT_EQ(zoneLog.triggers.size(), 1u);
  EXPECT_EQ(zoneLog.triggers[0].other, &ball);
  EXPECT_TRUE(ballLog.enters.empty());
  EXPECT_TRUE(ballLog.stays.empty());
  EXPECT_LT(Y(ball), -100);  // passed through
}

TEST_F(PhysicsContacts, TriggerZoneMovedByCodeMeetsSleepingBall) {
  Floor();
  auto& ball = Ball({0, 25});
  auto& zone = Box("moving zone", {-300, 25}, {40, 40});
  zone.GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
  auto& log = ball.AddComponent<ContactLog>();
  StepPhysics(60);
  ASSERT_FALSE(ball.GetComponent<engine::Rigidbody2D>()->IsAwake());
  zone.AddComponent<Mover>().step = {10, 0};
  StepPhysics(60);  // 600 units: across the ball and beyond
  ASSERT_EQ(log.triggers.size(), 1u);
  EXPECT_EQ(log.triggers[0].other, &zone);
  EXPECT_NEAR(X(ball), 0, 0.5);  // a trigger does not push
}

TEST_F(PhysicsContacts, CallbacksGoOnlyToEnabledComponentsOfLiveObjects) {
  // Counts into the test, since the destroyed ball's components are freed at the end of the frame.
  struct Count : engine::Component {
    int* enters = nullptr;
    void OnCollisionEnter2D(engine::Collision2D&) override { ++*enters; }
  };
  struct DestroyOnTouch : engine::Component {
    void OnCollisionEnter2D(engine::Collision2D&) override { engine::Destroy(gameObject()); }
  };
  Floor();
  auto& ball = Ball({0, 25});
  int disabledEnters = 0, beforeEnters = 0, afterEnters = 0;
  ball.AddComponent<Count>().enters = &beforeEnters;
  auto& disabled = ball.AddComponent<Count>();
  disabled.enters = &disabledEnters;
  disabled.SetEnabled(false);
  ball.AddComponent<DestroyOnTouch>();
  ball.AddComponent<Count>().enters = &afterEnters;
  StepPhysics(3);
  EXPECT_EQ(beforeEnters, 1);
  EXPECT_EQ(disabledEnters, 0);
  EXPECT_EQ(afterEnters, 0);  // the object died before this component's turn
}

}  // namespace
}  // namespace testsupport
