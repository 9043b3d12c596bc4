/*
 * Rasterises sprites on one worker thread and hands over the finished surfaces. Request queues a
 * key, Run moves it through mBusy into mReady, and Take removes it from there and passes ownership
 * to the caller. The mutex guards this state, but is released while an image is being made.
 */
#include "engine/render/SpriteBaker.h"

#include <SDL_image.h>

#include <algorithm>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace engine {

SDL_Surface* RasteriseSprite(const std::filesystem::path& path, int w, int h) {
  if (path.extension() == ".svg") {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    // The SVG loader leaves the stream open, so it is closed here whether or not loading
    // succeeded.
    SDL_RWclose(rw);
    return s;
  }
  return IMG_Load(path.c_str());  // bitmaps are scaled when drawn
}

SpriteBaker::~SpriteBaker() {
  {
    std::lock_guard lock(mMutex);
    mStop = true;
  }
  mWake.notify_all();
  // The join must come before the surfaces are freed, since the worker may still be writing to
  // mReady.
  if (mThread.joinable()) mThread.join();
  for (auto& [key, surface] : mReady)
    if (surface) SDL_FreeSurface(surface);
}

void SpriteBaker::Request(const std::string& path, int w, int h) {
  Key key{path, w, h};
  {
    std::lock_guard lock(mMutex);
    if (mBytes >= kMaxBytes || mReady.count(key) || (mWorking && mBusy == key) ||
        std::find(mQueue.begin(), mQueue.end(), key) != mQueue.end())
      return;
    mQueue.push_back(std::move(key));
    if (!mThread.joinable()) mThread = std::thread(&SpriteBaker::Run, this);
  }
  mWake.notify_one();
}

SDL_Surface* SpriteBaker::Take(const std::string& path, int w, int h) {
  const Key key{path, w, h};
  std::lock_guard lock(mMutex);
  if (auto it = mReady.find(key); it != mReady.end()) {
    SDL_Surface* s = it->second;
    if (s) mBytes -= static_cast<size_t>(s->pitch) * static_cast<size_t>(s->h);
    mReady.erase(it);
    if (s) ++mTaken;
    return s;
  }
  // The caller goes without the image, so work still waiting is cancelled, and a job under way is
  // marked to be thrown away when done.
  if (auto it = std::find(mQueue.begin(), mQueue.end(), key); it != mQueue.end()) mQueue.erase(it);
  if (mWorking && mBusy == key) mBusyWanted = false;
  return nullptr;
}

void SpriteBaker::Finish() {
  std::unique_lock lock(mMutex);
  mIdle.wait(lock, [this] { return mQueue.empty() && !mWorking; });
}

void SpriteBaker::Run() {
#if defined(__linux__)
  // Mostly what the frames leave of the cores, yet enough that a job under way does not hold up
  // closing for long (the destructor waits for it).
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
#endif
  std::unique_lock lock(mMutex);
  for (;;) {
    mWake.wait(lock, [this] { return mStop || !mQueue.empty(); });
    // Stop is tested before the queue, so waiting requests are abandoned at shutdown.
    if (mStop) return;
    mBusy = std::move(mQueue.front());
    mQueue.pop_front();
    mWorking = true;
    mBusyWanted = true;
    // These are references into mBusy, read after the unlock; that works because only this thread
    // writes mBusy, and not before the next round.
    const auto& [path, w, h] = mBusy;
    const std::filesystem::path file(path);
    lock.unlock();
    SDL_Surface* s = RasteriseSprite(file, w, h);
    lock.lock();
    if (mBusyWanted && !mStop) {
      // A failure is stored as null too, which stops Request from queueing the same key again
      // until Take removes it.
      mReady[mBusy] = s;
      if (s) mBytes += static_cast<size_t>(s->pitch) * static_cast<size_t>(s->h);
    } else if (s) {
      SDL_FreeSurface(s);
    }
    mWorking = false;
    if (mQueue.empty()) mIdle.notify_all();
  }
}

}  // namespace engine
