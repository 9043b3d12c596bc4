#include "engine/core/Routine.h"

#include "engine/core/KeptBlocks.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Routine frames up to 2 KB, by 64-byte size.
constinit thread_local KeptBlocks<64, 32, 16> tKept;
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) { return tKept.Take(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  tKept.Give(frame, size);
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
