#include "common/TheardCommunication.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "common/WorkerPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace {

// Static initialisation runs on the main thread.
const std::thread::id kMainThread = std::this_thread::get_id();
bool OnMainThread() { return std::this_thread::get_id() == kMainThread; }

// Guards the class-wide current dispatcher, which worker threads read too.
std::mutex gCurrentLock;
TheardCommunication* gCurrent = nullptr;
TheardCommunication* gLastWoken = nullptr;
bool gInitialized = false;

// The game clock as of the last frame, for callers on other threads.
std::atomic<double> gClock{0};

WorkerPool& Pool() {
  static WorkerPool pool;
  return pool;
}

}  // namespace

void MainThreadAction::operator()() const {
  if (!mFn) throw std::bad_function_call();
  (*mFn)();
}

bool TheardCommunication::initialized() {
  std::lock_guard lock(gCurrentLock);
  return gInitialized;
}

TheardCommunication* TheardCommunication::Current() {
  Initialize();
  std::lock_guard lock(gCurrentLock);
  return gCurrent;
}

void TheardCommunication::Initialize() {
  {
    std::lock_guard lock(gCurrentLock);
    if (gInitialized) return;
  }
  // The current scene is main-thread state: read it only there.
  engine::Scene* scene = OnMainThread() ? engine::Scene::Current() : nullptr;
  if (!scene) {
    engine::Log::Warn("TheardCommunication: no dispatcher yet; one is created on the main thread");
    return;
  }
  {
    std::lock_guard lock(gCurrentLock);
    gInitialized = true;
  }
  scene->CreateGameObject(OBJECT_NAME).AddComponent<TheardCommunication>();
}

std::shared_ptr<TheardCommunication::Queues> TheardCommunication::CurrentQueues() {
  Initialize();
  std::lock_guard lock(gCurrentLock);
  if (!gCurrent) {
    engine::Log::Warn("TheardCommunication: no current dispatcher; the action is dropped");
    return nullptr;
  }
  return gCurrent->mQueues;
}

double TheardCommunication::GameClock() { return OnMainThread() ? engine::Time::time : gClock.load(); }

void TheardCommunication::QueueOnMainThread(MainThreadAction action) {
  QueueOnMainThread(std::move(action), 0);
}

void TheardCommunication::QueueOnMainThread(MainThreadAction action, float time) {
  auto queues = CurrentQueues();
  if (!queues) return;
  if (time != 0) {
    const double due = GameClock() + time;
    std::lock_guard lock(queues->delayedLock);
    queues->_delayed.push_back({due, std::move(action)});
    ++queues->queued;
  } else {
    std::lock_guard lock(queues->actionsLock);
    queues->_actions.push_back(std::move(action));
    ++queues->queued;
  }
}

void TheardCommunication::DequeueOnMainThread(const MainThreadAction& action) {
  auto queues = CurrentQueues();
  if (!queues) return;
  std::lock_guard lock(queues->actionsLock);
  auto& actions = queues->_actions;
  if (auto it = std::find(actions.begin(), actions.end(), action); it != actions.end()) {
    actions.erase(it);
    --queues->queued;
  }
}

void TheardCommunication::RunAsync(std::function<void()> a) {
  Initialize();
  while (numThreads.load() >= maxThreads) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ++numThreads;
  // The pool never runs more than maxThreads at once, even when callers race past the check.
  Pool().EnsureThreads(maxThreads);
  Pool().Post([a = std::move(a)] { RunAction(a); });
}

void TheardCommunication::RunAction(const std::function<void()>& action) {
  try {
    if (action) action();
  } catch (...) {
    engine::Log::Warn("TheardCommunication: a background action failed");
  }
  --numThreads;
}

void TheardCommunication::Awake() {
  std::lock_guard lock(gCurrentLock);
  gCurrent = this;
  gLastWoken = this;
  gInitialized = true;
}

void TheardCommunication::OnDisable() { ReleaseCurrent(false); }

void TheardCommunication::OnDestroy() { ReleaseCurrent(true); }

// Disabling leaves `initialized` set, so no dispatcher is created behind the scene's back. When
// the current one is destroyed (the scene goes away) the next use creates a new one.
void TheardCommunication::ReleaseCurrent(bool destroyed) {
  std::lock_guard lock(gCurrentLock);
  if (gCurrent == this) gCurrent = nullptr;
  if (destroyed && gLastWoken == this) {
    gLastWoken = nullptr;
    gInitialized = false;
  }
}

void TheardCommunication::RunCaught(const MainThreadAction& action) {
  try {
    action();
  } catch (...) {
    engine::Log::Warn("TheardCommunication: a queued action failed");
  }
}

void TheardCommunication::Update() {
  const double now = engine::Time::time;
  gClock.store(now, std::memory_order_relaxed);  // a clock reading: nothing else is ordered by it
  if (mQueues->queued == 0) {                    // what ran last frame goes, as when the lists are taken
    if (!_currentActions.empty() || !_currentDelayed.empty()) {
      _currentActions.clear();
      _currentDelayed.clear();
    }
    return;
  }
  Drain(now);
}

void TheardCommunication::Drain(double now) {
  {
    std::lock_guard lock(mQueues->actionsLock);
    _currentActions.clear();
    _currentActions.swap(mQueues->_actions);
    mQueues->queued -= _currentActions.size();
  }
  for (const auto& action : _currentActions) RunCaught(action);

  {
    std::lock_guard lock(mQueues->delayedLock);
    _currentDelayed.clear();
    auto& delayed = mQueues->_delayed;
    const auto isDue = [now](const DelayedQueueItem& item) { return item.time <= now + 1e-9; };
    for (const auto& item : delayed)
      if (isDue(item)) _currentDelayed.push_back(item);
    mQueues->queued -= std::erase_if(delayed, isDue);
  }
  for (const auto& item : _currentDelayed) RunCaught(item.action);
}
