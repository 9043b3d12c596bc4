#pragma once
// Invariant checks: on in debug and sanitizer builds (NDEBUG not set), compiled out in release.
// A failed check logs what failed and where, then aborts: the fault shows at its cause.
//   ENGINE_ASSERT(index >= 0 && index < size, "grid index out of range");

namespace engine::detail {
[[noreturn]] void AssertFailed(const char* condition, const char* message, const char* file, int line);
}

#ifdef NDEBUG
#define ENGINE_ASSERT(condition, message) ((void)0)
#else
#define ENGINE_ASSERT(condition, message) \
  ((condition) ? (void)0 : ::engine::detail::AssertFailed(#condition, message, __FILE__, __LINE__))
#endif
