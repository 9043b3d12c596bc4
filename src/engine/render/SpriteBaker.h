#pragma once
// Rasterises SVG sprites ahead of their first draw, on a worker thread of low priority (nice 10), into CPU
// surfaces that the renderer takes instead of rasterising them itself. Placing and uploading stay
// where the first draw is, so what is drawn is the same as without it. The worker starts with the
// first request and keeps at most kMaxBytes of surfaces that nobody took.
#include <SDL.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>

namespace engine {

// The sprite at `path` as an image of w x h pixels (an SVG), or at its own size (a bitmap).
SDL_Surface* RasteriseSprite(const std::filesystem::path& path, int w, int h);

class SpriteBaker {
 public:
  static constexpr size_t kMaxBytes = 32u << 20;

  SpriteBaker() = default;
  ~SpriteBaker();
  SpriteBaker(const SpriteBaker&) = delete;
  SpriteBaker& operator=(const SpriteBaker&) = delete;

  // Queues the SVG at `path` at w x h unless it is queued or made already.
  void Request(const std::string& path, int w, int h);
  // The finished image for it (the caller owns it), or null: not asked for, not finished yet (it
  // is then dropped from the queue), or failed.
  SDL_Surface* Take(const std::string& path, int w, int h);
  // Waits until the queue is empty.
  void Finish();

  size_t taken() const { return mTaken; }

 private:
  using Key = std::tuple<std::string, int, int>;
  void Run();

  std::mutex mMutex;
  std::condition_variable mWake, mIdle;
  std::deque<Key> mQueue;
  std::map<Key, SDL_Surface*> mReady;  // null: failed
  Key mBusy;                           // being made now, when mWorking
  bool mWorking = false, mBusyWanted = true, mStop = false;
  size_t mBytes = 0;
  size_t mTaken = 0;  // main thread only
  std::thread mThread;
};

}  // namespace engine
