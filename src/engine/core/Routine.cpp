#include "engine/core/Routine.h"

#include "engine/core/Log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(Cat("routine stopped by an exception: ", e.what()));
  } catch (...) {
    Log::Error("routine stopped by an unknown exception");
  }
}

bool Routine::Due() const {
  if (done()) return false;
  const auto& p = mHandle.promise();
  switch (p.wait) {
    case WaitKind::None:
      return true;
    case WaitKind::ScaledTime:
      return Time::time >= p.until - 1e-9;
    case WaitKind::RealTime:
      return Time::realtimeSinceStartup >= p.until - 1e-9;
    case WaitKind::NextFrame:
      return Time::frameCount > p.frame;
    case WaitKind::NextFixedStep:
      return Time::fixedStepCount > p.frame;
  }
  return true;
}

void Routine::Resume() {
  if (done()) return;
  // The handle is copied: the routine may start others, which can move this object.
  Handle h = mHandle;
  h.promise().wait = WaitKind::None;
  h.resume();
}

}  // namespace engine
