/*
 * Drives coroutines and delayed calls on a component through a headless scene, using simulated
 * frames and seconds. Each test starts a routine or queues a call on a host, advances the clock,
 * then reads counters or lists that the routine filled through references. Together they pin down
 * when a routine resumes and what ends it early: destroying or deactivating its object. Delayed
 * calls differ in one point, as they carry on while the object is inactive.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "support/HeadlessFixture.h"

namespace {

class RoutineTest : public testsupport::HeadlessTest {};

struct Host : engine::Component {};

// The counter is held by reference across the wait, so it must outlive the routine. It goes up
// once, and only if the wait is allowed to finish.
engine::Routine MarkAfter(bool realTime, double seconds, int& done) {
  if (realTime)
    co_await engine::WaitForSecondsRealtime{seconds};
  else
    co_await engine::WaitForSeconds{seconds};
  ++done;
}

TEST_F(RoutineTest, ScaledWaitStandsStillWhilePausedRealWaitDoesNot) {
  auto& host = scene().CreateGameObject("h").AddComponent<Host>();
  int scaled = 0, real = 0;
  host.StartCoroutine(MarkAfter(false, 0.5, scaled));
  host.StartCoroutine(MarkAfter(true, 0.5, real));
  // With time scale 0 the full second counts only for the real-time wait. The scaled one still
  // needs its whole 0.5 s afterwards: 0.4 is too little, 0.4 + 0.2 is enough.
  engine::Time::timeScale = 0;
  AdvanceSeconds(1.0);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(real, 1);
  engine::Time::timeScale = 1;
  AdvanceSeconds(0.4);
  EXPECT_EQ(scaled, 0);
  AdvanceSeconds(0.2);
  EXPECT_EQ(scaled, 1);
}

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitAndStepsFramesInOrder) {
  auto& host = scene().CreateGameObject("h").AddComponent<Host>();
  std::vector<long long> frames;
  // The vector is a parameter, not a capture: a coroutine frame keeps its parameters, while
  // captures stay in the lambda object and would dangle if that went first.
  auto routine = [](std::vector<long long>& out) -> engine::Routine {
    out.push_back(engine::Time::frameCount);
    co_await engine::NextFrame{};
    out.push_back(engine::Time::frameCount);
    co_await engine::NextFrame{};
    out.push_back(engine::Time::frameCount);
  };
  host.StartCoroutine(routine(frames));
  EXPECT_EQ(frames, (std::vector<long long>{0}));
  StepFrames(3);
  // The first entry was made inside StartCoroutine, before any frame. Two waits give two more, and
  // the third step finds the routine finished.
  EXPECT_EQ(frames, (std::vector<long long>{0, 1, 2}));
}

TEST_F(RoutineTest, FixedStepWaitsResumeInEachFixedStepAndMixWithFrameWaits) {
  auto& host = scene().CreateGameObject("h").AddComponent<Host>();
  auto& doomed = scene().CreateGameObject("d").AddComponent<Host>();
  std::vector<long long> steps;
  auto routine = [](std::vector<long long>& out) -> engine::Routine {
    for (int round = 0; round < 2; ++round) {
      for (int i = 0; i < 3; ++i) {
        co_await engine::NextFixedStep{};
        // A resume outside a fixed step records -1, which breaks the comparisons with the expected
        // step numbers below.
        out.push_back(engine::Time::inFixedTimeStep ? engine::Time::fixedStepCount : -1);
      }
      co_await engine::NextFrame{};
    }
  };
  int doomedSteps = 0;
  auto counter = [](int& n) -> engine::Routine {
    for (;;) {
      co_await engine::NextFixedStep{};
      ++n;
    }
  };
  doomed.StartCoroutine(counter(doomedSteps));
  // This routine never ends by itself and is orphaned before its first step, so its count must
  // stay 0.
  engine::Destroy(doomed.gameObject());
  const long long start = engine::Time::fixedStepCount;
  host.StartCoroutine(routine(steps));
  StepFrames(30);
  ASSERT_EQ(steps.size(), 6u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(steps[i], start + 1 + static_cast<long long>(i));
  // The frame wait between the rounds may let several fixed steps pass, so only the order is
  // certain here; within a round the steps are consecutive.
  EXPECT_GT(steps[3], steps[2]);
  EXPECT_EQ(steps[4], steps[3] + 1);
  EXPECT_EQ(steps[5], steps[4] + 1);
  EXPECT_EQ(doomedSteps, 0);

  std::vector<long long> later;
  host.StartCoroutine(routine(later));  // after the finished and the orphaned ones were dropped
  StepFrames(30);
  EXPECT_EQ(later.size(), 6u);
}

TEST_F(RoutineTest, EndsWithItsOwnerOrWhenTheObjectIsDeactivated) {
  auto& a = scene().CreateGameObject("a").AddComponent<Host>();
  auto& b = scene().CreateGameObject("b").AddComponent<Host>();
  int doneA = 0, doneB = 0;
  a.StartCoroutine(MarkAfter(false, 0.1, doneA));
  b.StartCoroutine(MarkAfter(false, 0.1, doneB));
  engine::Destroy(a.gameObject());
  b.gameObject().SetActive(false);
  // Reactivating does not revive the routine: its 0.1 s wait would otherwise end well within the
  // 0.5 s below.
  b.gameObject().SetActive(true);
  AdvanceSeconds(0.5);
  EXPECT_EQ(doneA, 0);
  EXPECT_EQ(doneB, 0);
}

TEST_F(RoutineTest, RoutineMayDestroyItsOwnObject) {
  auto& a = scene().CreateGameObject("a").AddComponent<Host>();
  auto selfDestruct = [](Host& h, int& after) -> engine::Routine {
    co_await engine::NextFrame{};
    engine::Destroy(h.gameObject());
    ++after;  // the frame is still alive until the routine yields or ends
    co_await engine::NextFrame{};
    ++after;
  };
  int after = 0;
  a.StartCoroutine(selfDestruct(a, after));
  StepFrames(4);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(scene().objectCount(), 0u);
}

TEST_F(RoutineTest, RepeatingCallsRunWhileInactiveAndStopOnCancel) {
  auto& host = scene().CreateGameObject("h").AddComponent<Host>();
  int calls = 0;
  host.InvokeRepeating([&] { ++calls; }, 1.0f, 1.0f);
  host.gameObject().SetActive(false);
  // Calls fall due at 1, 2 and 3 s; the extra 0.05 s keeps the third clear of the boundary, far
  // from a fourth.
  AdvanceSeconds(3.05);
  EXPECT_EQ(calls, 3);
  host.CancelInvoke();
  AdvanceSeconds(2);
  EXPECT_EQ(calls, 3);

  int once = 0;
  host.Invoke([&] { ++once; }, 0.5f);
  AdvanceSeconds(2);
  EXPECT_EQ(once, 1);

  int afterDestroy = 0;
  host.InvokeRepeating([&] { ++afterDestroy; }, 0.1f, 0.1f);
  engine::Destroy(host.gameObject());
  AdvanceSeconds(1);
  EXPECT_EQ(afterDestroy, 0);
}

struct DestroysItselfInUpdate : engine::Component {
  bool armed = false;
  void Update() override {
    if (armed) engine::Destroy(gameObject());
  }
};

TEST_F(RoutineTest, CallDueInTheFrameItsOwnerIsDestroyedDoesNotRun) {
  auto& host = scene().CreateGameObject("h").AddComponent<DestroysItselfInUpdate>();
  StepFrames(1);  // started
  int calls = 0;
  // Zero delay makes the call due in the very frame in which the armed Update destroys its owner.
  host.Invoke([&] { ++calls; }, 0);
  host.armed = true;
  StepFrames(2);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(scene().objectCount(), 0u);
}

}  // namespace
