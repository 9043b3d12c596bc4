/*
 * Tests handing work between threads in both directions. Actions queued from any thread are run by
 * a dispatcher in the scene while frames are stepped, either on the next frame or once a delay on
 * the game clock has passed. Background actions run on other threads, at most eight at a time, and
 * a caller beyond that limit waits. Frames advance only when a test steps them, so main-thread
 * results are exact, while results from background threads are awaited with a time limit.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "common/TheardCommunication.h"
#include "engine/core/Time.h"
#include "support/HeadlessFixture.h"

namespace {

using namespace std::chrono_literals;

class TheardCommunicationTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // Asking for the dispatcher here makes sure one exists before a worker thread queues anything.
    // If the assertion fails, the test body is skipped.
    dispatcher = TheardCommunication::Current();
    ASSERT_NE(dispatcher, nullptr);
  }
  // Waits (bounded) until pred holds, for work on other threads.
  template <class Pred>
  static bool WaitFor(Pred pred) {
    // Sleeps at most 5000 times for 1 ms, so a broken wait ends in a failed check after some
    // seconds and not in a hang.
    for (int i = 0; i < 5000 && !pred(); ++i) std::this_thread::sleep_for(1ms);
    return pred();
  }
  TheardCommunication* dispatcher = nullptr;
};

TEST_F(TheardCommunicationTest, WorkFromWorkerThreadsRunsOnTheMainThreadNextFrame) {
  const auto mainThread = std::this_thread::get_id();
  std::vector<int> order;
  bool allOnMain = true;
  std::thread worker([&] {
    for (int i = 1; i <= 3; ++i)
      TheardCommunication::QueueOnMainThread([&, i] {
        // Needs no lock: the worker only queues the actions and has been joined before the frame
        // that runs them. The counter i is captured by value because the loop goes on changing it.
        order.push_back(i);
        allOnMain &= std::this_thread::get_id() == mainThread;
      });
  });
  worker.join();
  EXPECT_TRUE(order.empty());
  StepFrames(1);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(allOnMain);
  // A second frame shows that actions which have run are not run again.
  StepFrames(1);
  EXPECT_EQ(order.size(), 3u);
}

TEST_F(TheardCommunicationTest, DelayedWorkWaitsForTheGameClock) {
  // Moves the clock off zero first, so a delay wrongly taken as an absolute time would run too
  // early and be noticed.
  StepFrames(6);
  const double queuedAt = engine::Time::time;
  double ranAt = -1;
  TheardCommunication::QueueOnMainThread([&] { ranAt = engine::Time::time; }, 0.5f);
  std::thread([&] { TheardCommunication::QueueOnMainThread([] {}, 0.25f); }).join();
  for (int frame = 0; frame < 60 && ranAt < 0; ++frame) StepFrames(1);
  EXPECT_GE(ranAt, queuedAt + 0.5 - 1e-6);
  // The action must run on the first frame at or after its due time, so it is late by less than
  // one frame of 1/60 s.
  EXPECT_LT(ranAt, queuedAt + 0.5 + 1.0 / 60);
}

TEST_F(TheardCommunicationTest, PausedGameHoldsDelayedWorkOnly) {
  int immediate = 0, delayed = 0;
  // With a time scale of 0 the game clock stands still while frames go on, so a delay never
  // elapses but immediate work still runs.
  engine::Time::timeScale = 0;
  TheardCommunication::QueueOnMainThread([&] { ++delayed; }, 0.1f);
  TheardCommunication::QueueOnMainThread([&] { ++immediate; });
  AdvanceSeconds(1);
  EXPECT_EQ(immediate, 1);
  EXPECT_EQ(delayed, 0);
  engine::Time::timeScale = 1;
  AdvanceSeconds(0.2);
  EXPECT_EQ(delayed, 1);
}

TEST_F(TheardCommunicationTest, FailuresDoNotStopTheOtherActions) {
  std::vector<int> ran;
  TheardCommunication::QueueOnMainThread([&] { ran.push_back(1); });
  TheardCommunication::QueueOnMainThread([] { throw std::runtime_error("boom"); });
  TheardCommunication::QueueOnMainThread(nullptr);
  TheardCommunication::QueueOnMainThread(std::function<void()>());
  TheardCommunication::QueueOnMainThread([&] { ran.push_back(2); });
  // Throws an int, so catching std::exception alone would not be enough to protect the actions
  // after it.
  TheardCommunication::QueueOnMainThread([] { throw 42; }, 0.01f);
  TheardCommunication::QueueOnMainThread([&] { ran.push_back(3); }, 0.01f);
  // Two frames last about 0.033 s, longer than the 0.01 s delay, so both the immediate and the
  // delayed actions get their turn.
  StepFrames(2);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(TheardCommunicationTest, DequeueRemovesOneOccurrence) {
  int calls = 0;
  const MainThreadAction action = [&] { ++calls; };
  TheardCommunication::QueueOnMainThread(action);
  TheardCommunication::QueueOnMainThread(action);
  TheardCommunication::QueueOnMainThread([&] { calls += 10; });
  TheardCommunication::DequeueOnMainThread(action);
  TheardCommunication::DequeueOnMainThread([&] { calls += 100; });  // never queued
  StepFrames(1);
  // One of the two queued copies is left, adding 1, and the other action adds 10. A total of 10
  // would mean both copies were removed, 12 that none was.
  EXPECT_EQ(calls, 11);
}

TEST_F(TheardCommunicationTest, WorkQueuedByAnActionRunsByTheRules) {
  std::vector<std::string> ran;
  TheardCommunication::QueueOnMainThread([&] {
    ran.push_back("first");
    TheardCommunication::QueueOnMainThread([&] { ran.push_back("next frame"); });
    // A negative delay is due at once, and the delayed work is looked at after the immediate work,
    // so this runs in the same frame. The immediate action queued beside it has to wait for the
    // next one.
    TheardCommunication::QueueOnMainThread([&] { ran.push_back("already due"); }, -1.0f);
  });
  StepFrames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "already due"}));
  StepFrames(1);
  EXPECT_EQ(ran.back(), "next frame");
}

TEST_F(TheardCommunicationTest, AtMostMaxThreadsBackgroundActionsRunAtOnce) {
  ASSERT_EQ(TheardCommunication::maxThreads, 8);
  std::mutex m;
  std::condition_variable cv;
  int released = 0;
  std::atomic<int> running{0}, peak{0}, finished{0};
  // Makes an action that counts itself in, waits for a permit and counts itself out. It refers to
  // locals of this test, so the test must not return before all of them are done. The flag is
  // copied because the outer call has ended by the time the action runs.
  const auto blocker = [&](bool fail) {
    return [&, fail] {
      const int now = ++running;
      // Raises peak to now unless another thread has already stored a higher value. A failed
      // exchange reloads p, so the condition is tested against the fresh value.
      for (int p = peak; now > p && !peak.compare_exchange_weak(p, now);) {
      }
      std::unique_lock lock(m);
      cv.wait(lock, [&] { return released > 0; });
      // Uses up one permit under the lock, so the value of released is exactly how many blockers
      // may leave.
      --released;
      --running;
      ++finished;
      // Throws only after the counting is done, so the failing action is included in finished.
      if (fail) throw std::runtime_error("background failure");
    };
  };
  for (int i = 0; i < 8; ++i) TheardCommunication::RunAsync(blocker(i == 0));
  ASSERT_TRUE(WaitFor([&] { return running == 8; }));
  EXPECT_EQ(TheardCommunication::numThreads, 8);

  std::atomic<bool> ninthReturned{false}, ninthRan{false};
  // The ninth call blocks until a slot is free. Made on the main thread it would never return,
  // because it is this test that releases the others.
  std::thread caller([&] {
    TheardCommunication::RunAsync([&] { ninthRan = true; });
    ninthReturned = true;
  });
  // Gives the ninth action time to start wrongly, since its absence cannot be waited for.
  std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(ninthReturned);
  EXPECT_FALSE(ninthRan);

  {  // let one finish (whichever takes it; the failing one frees its slot as well)
    std::lock_guard lock(m);
    released = 1;
  }
  cv.notify_all();
  EXPECT_TRUE(WaitFor([&] { return ninthRan.load(); }));
  caller.join();
  EXPECT_TRUE(ninthReturned);

  {
    std::lock_guard lock(m);
    // One permit is already used, so seven let the remaining blockers go.
    released = 7;
  }
  cv.notify_all();
  // Waiting for zero threads also makes sure that no action still uses the mutex or the counters
  // when they go out of scope.
  EXPECT_TRUE(WaitFor([&] { return TheardCommunication::numThreads == 0; }));
  EXPECT_EQ(finished, 8);
  EXPECT_EQ(peak, 8);
}

TEST_F(TheardCommunicationTest, FailingBackgroundActionFreesItsSlot) {
  // Twenty failures are more than the eight slots, so if a failure kept its slot the ninth call
  // would block for good.
  for (int i = 0; i < 20; ++i) TheardCommunication::RunAsync([] { throw std::runtime_error("x"); });
  EXPECT_TRUE(WaitFor([] { return TheardCommunication::numThreads == 0; }));
}

TEST_F(TheardCommunicationTest, DispatcherLifecycle) {
  EXPECT_TRUE(TheardCommunication::initialized());
  EXPECT_EQ(TheardCommunication::Current(), dispatcher);
  EXPECT_EQ(&dispatcher->gameObject(), scene().Find(TheardCommunication::OBJECT_NAME));

  // Disabled: nothing current and no new dispatcher behind the scene's back; work is dropped.
  int calls = 0;
  dispatcher->gameObject().SetActive(false);
  EXPECT_EQ(TheardCommunication::Current(), nullptr);
  TheardCommunication::QueueOnMainThread([&] { ++calls; });
  dispatcher->gameObject().SetActive(true);
  StepFrames(1);
  // Work queued while the dispatcher was inactive is lost, not kept until it is active again.
  EXPECT_EQ(calls, 0);

  // A new scene gets a new dispatcher.
  RestartScene();
  TheardCommunication* fresh = TheardCommunication::Current();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(&fresh->gameObject().scene(), &scene());
  TheardCommunication::QueueOnMainThread([&] { ++calls; });
  StepFrames(1);
  EXPECT_EQ(calls, 1);

  // One placed in the scene becomes current when it wakes.
  auto& placed = scene().CreateGameObject("placed").AddComponent<TheardCommunication>();
  EXPECT_EQ(TheardCommunication::Current(), &placed);
}

}  // namespace
