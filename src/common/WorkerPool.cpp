/*
 * Post queues jobs under the mutex, and WorkerLoop threads take them until the destructor sets
 * mStop.
 */
#include "common/WorkerPool.h"

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mMutex);
    // Set under the lock, so a worker about to wait cannot miss the wake-up.
    mStop = true;
    mJobs.clear();
  }
  mWake.notify_all();
  for (auto& t : mThreads) t.join();
}

void WorkerPool::EnsureThreads(int threads) {
  std::lock_guard lock(mMutex);
  while (static_cast<int>(mThreads.size()) < threads) mThreads.emplace_back([this] { WorkerLoop(); });
}

void WorkerPool::Post(std::function<void()> job) {
  {
    std::lock_guard lock(mMutex);
    mJobs.push_back(std::move(job));
  }
  mWake.notify_one();
}

int WorkerPool::threadCount() {
  std::lock_guard lock(mMutex);
  return static_cast<int>(mThreads.size());
}

void WorkerPool::WorkerLoop() {
  while (true) {
    std::function<void()> job;
    {
      std::unique_lock lock(mMutex);
      mWake.wait(lock, [this] { return mStop || !mJobs.empty(); });
      if (mStop) return;
      job = std::move(mJobs.front());
      mJobs.pop_front();
    }
    // Runs unlocked, so a job may post others; it must not throw, as that ends the program.
    job();
  }
}
