#pragma once
// Timed routines: C++20 coroutines started on a component (Component::StartCoroutine).
//
//   engine::Routine Blink() {
//     co_await engine::WaitForSeconds{0.5f};          // scaled game time
//     co_await engine::WaitForSecondsRealtime{1.0f};  // real time, runs while paused
//     co_await engine::NextFrame{};
//   }
#include <coroutine>
#include <cstddef>
#include <exception>
#include <utility>

namespace engine {

enum class WaitKind { None, ScaledTime, RealTime, NextFrame, NextFixedStep };

class Routine {
 public:
  // What a suspended routine waits for. A copy taken after a resume holds until the next one, so
  // that a list of routines can be tested without reading each routine's frame.
  struct Wait {
    WaitKind kind = WaitKind::None;
    double until = 0;     // time stamp for the two time waits
    long long frame = 0;  // frame or fixed-step count at the moment of waiting
    bool Due() const;
  };
  struct promise_type {
    Wait wait;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    // Frames come from small reused blocks: a routine started every second allocates nothing
    // once its first frame has been given back.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : mHandle(h) {}
  Routine(Routine&& o) noexcept : mHandle(std::exchange(o.mHandle, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      mHandle = std::exchange(o.mHandle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(mHandle); }
  bool done() const { return !mHandle || mHandle.done(); }
  WaitKind waitKind() const { return done() ? WaitKind::None : mHandle.promise().wait.kind; }
  // The current wait of a routine that is not done.
  const Wait& wait() const { return mHandle.promise().wait; }
  // True when the routine's current wait is over.
  bool Due() const { return !done() && wait().Due(); }
  // Runs the routine up to its next wait (or its end).
  void Resume();

 private:
  void Reset() {
    if (mHandle) mHandle.destroy();
    mHandle = {};
  }
  Handle mHandle;
};

namespace detail {
template <WaitKind K>
struct TimedWait {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
template <WaitKind K>
struct StepWait {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
}  // namespace detail

struct WaitForSeconds : detail::TimedWait<WaitKind::ScaledTime> {};
struct WaitForSecondsRealtime : detail::TimedWait<WaitKind::RealTime> {};
struct NextFrame : detail::StepWait<WaitKind::NextFrame> {};
struct NextFixedStep : detail::StepWait<WaitKind::NextFixedStep> {};

}  // namespace engine

#include "engine/core/Time.h"

namespace engine::detail {
template <WaitKind K>
void TimedWait<K>::await_suspend(Routine::Handle h) const noexcept {
  auto& w = h.promise().wait;
  w.kind = K;
  w.until = (K == WaitKind::ScaledTime ? Time::time : Time::realtimeSinceStartup) + seconds;
}
template <WaitKind K>
void StepWait<K>::await_suspend(Routine::Handle h) const noexcept {
  auto& w = h.promise().wait;
  w.kind = K;
  w.frame = K == WaitKind::NextFrame ? Time::frameCount : Time::fixedStepCount;
}
}  // namespace engine::detail

namespace engine {
inline bool Routine::Wait::Due() const {
  switch (kind) {
    case WaitKind::None:
      return true;
    case WaitKind::ScaledTime:
      return Time::time >= until - 1e-9;
    case WaitKind::RealTime:
      return Time::realtimeSinceStartup >= until - 1e-9;
    case WaitKind::NextFrame:
      return Time::frameCount > frame;
    case WaitKind::NextFixedStep:
      return Time::fixedStepCount > frame;
  }
  return true;
}
}  // namespace engine
