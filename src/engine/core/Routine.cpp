#include "engine/core/Routine.h"

#include <array>
#include <new>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr std::size_t kBlock = 64;  // frame sizes are rounded up to this
constexpr std::size_t kSizes = 32;  // so frames up to 2 KB are kept
constexpr std::size_t kKeptPerSize = 16;
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ENGINE_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || defined(ENGINE_SANITIZED)
constexpr bool kReuseFrames = false;  // the sanitizers see every frame's own allocation
#else
constexpr bool kReuseFrames = true;
#endif

// Given-back frames by size class, per thread. Trivially destructible on purpose: a routine may
// be destroyed after this thread's other thread-local objects are gone.
struct FreeFrames {
  std::array<std::array<void*, kKeptPerSize>, kSizes> frames;
  std::array<std::size_t, kSizes> count;
};
thread_local FreeFrames tFree{};

bool Kept(std::size_t size) { return kReuseFrames && size > 0 && size <= kSizes * kBlock; }
std::size_t SizeClass(std::size_t size) { return (size + kBlock - 1) / kBlock - 1; }
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  if (!Kept(size)) return ::operator new(size);
  const std::size_t c = SizeClass(size);
  if (tFree.count[c] > 0) return tFree.frames[c][--tFree.count[c]];
  return ::operator new((c + 1) * kBlock);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  if (Kept(size)) {
    const std::size_t c = SizeClass(size);
    if (tFree.count[c] < kKeptPerSize) {
      tFree.frames[c][tFree.count[c]++] = frame;
      return;
    }
  }
  ::operator delete(frame);
}

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(Cat("routine stopped by an exception: ", e.what()));
  } catch (...) {
    Log::Error("routine stopped by an unknown exception");
  }
}

void Routine::Resume() {
  if (done()) return;
  // The handle is copied: the routine may start others, which can move this object.
  Handle h = mHandle;
  h.promise().wait.kind = WaitKind::None;
  h.resume();
}

}  // namespace engine
