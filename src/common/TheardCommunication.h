#pragma once
// Hands work to the main thread from any thread, at once or after a delay on the game clock, and
// runs work on background threads with at most maxThreads actions at once. The component drains
// its queues once a frame.
#include <atomic>
#include <concepts>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"

// A callable without arguments whose copies compare equal, so that a queued action can be found
// again (DequeueOnMainThread). Each construction from a function makes a new identity.
class MainThreadAction {
 public:
  MainThreadAction() = default;
  MainThreadAction(std::nullptr_t) {}
  template <class F>
  requires std::invocable<F&> &&(!std::same_as<std::decay_t<F>, MainThreadAction>)MainThreadAction(F&& f) {
    std::function<void()> fn(std::forward<F>(f));
    if (fn) mFn = std::make_shared<const std::function<void()>>(std::move(fn));
  }

  explicit operator bool() const { return mFn != nullptr; }
  // Throws std::bad_function_call for a null action.
  void operator()() const;
  bool operator==(const MainThreadAction& o) const { return mFn == o.mFn; }

 private:
  std::shared_ptr<const std::function<void()>> mFn;
};

struct DelayedQueueItem {
  double time = 0;  // game clock at which the action becomes due
  MainThreadAction action;
  bool operator==(const DelayedQueueItem&) const = default;
};

class TheardCommunication : public engine::Component {
 public:
  static constexpr const char* OBJECT_NAME = "TheardCommunication";

  static inline int maxThreads = 8;
  static inline std::atomic<int> numThreads{0};

  static bool initialized();
  // The current dispatcher (created on first use); main thread only.
  static TheardCommunication* Current();
  // Creates the dispatcher object once, when called on the main thread with a scene.
  static void Initialize();

  static void QueueOnMainThread(MainThreadAction action);
  // time 0 runs in the next frame; otherwise once the game clock has advanced by `time` seconds.
  static void QueueOnMainThread(MainThreadAction action, float time);
  // Removes the first queued occurrence of the action (delayed items stay).
  static void DequeueOnMainThread(const MainThreadAction& action);
  // Runs `a` on a worker thread; blocks while maxThreads background actions are running.
  static void RunAsync(std::function<void()> a);
  // The worker-side wrapper: runs the action, drops its failure, frees its slot.
  static void RunAction(const std::function<void()>& action);

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  struct Queues {
    std::mutex actionsLock;
    std::vector<MainThreadAction> _actions;
    std::mutex delayedLock;
    std::vector<DelayedQueueItem> _delayed;
    // Actions and delayed items in both lists, changed under their locks: a frame with nothing
    // queued takes no lock.
    std::atomic<size_t> queued{0};
  };

  static std::shared_ptr<Queues> CurrentQueues();
  static double GameClock();
  static void RunCaught(const MainThreadAction& action);
  // Runs the queued actions and the delayed ones that are due; kept out of the quiet frame's path.
  [[gnu::noinline]] void Drain(double now);
  void ReleaseCurrent(bool destroyed);

  std::shared_ptr<Queues> mQueues = std::make_shared<Queues>();
  std::vector<MainThreadAction> _currentActions;
  std::vector<DelayedQueueItem> _currentDelayed;
};
