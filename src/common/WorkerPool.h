#pragma once
// A small pool of worker threads that run posted jobs in order of posting.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class WorkerPool {
 public:
  WorkerPool() = default;
  // Finishes the running jobs, drops the waiting ones and joins the threads.
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Grows the pool to at least `threads` workers.
  void EnsureThreads(int threads);
  void Post(std::function<void()> job);
  int threadCount();

 private:
  void WorkerLoop();

  std::mutex mMutex;
  std::condition_variable mWake;
  std::deque<std::function<void()>> mJobs;
  std::vector<std::thread> mThreads;
  bool mStop = false;
};
