#pragma once
// Freed blocks kept by size class for the next allocation of that class. Off under the sanitizers,
// so that they still see every block's own allocation.
#include <array>
#include <cstddef>
#include <new>

namespace engine {

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ENGINE_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || defined(ENGINE_SANITIZED)
inline constexpr bool kKeepFreedBlocks = false;
#else
inline constexpr bool kKeepFreedBlocks = true;
#endif

// Sizes are rounded up to Grain; blocks up to Grain * Classes bytes are kept, at most KeptPerClass
// of each, the last given back taken first. Meant as a `constinit thread_local`: trivially
// destructible on purpose, since a block may be freed after the thread's other thread-local
// objects are gone.
template <std::size_t Grain, std::size_t Classes, std::size_t KeptPerClass>
class KeptBlocks {
  static_assert(Grain >= sizeof(void*), "a kept block holds the link to the next");

 public:
  void* Take(std::size_t size) {
    if (!Kept(size)) return ::operator new(size);
    Class& c = mClasses[ClassOf(size)];
    if (Free* block = c.first) {
      c.first = block->next;
      --c.count;
      return block;
    }
    return ::operator new((ClassOf(size) + 1) * Grain);
  }

  void Give(void* block, std::size_t size) noexcept {
    if (Kept(size)) {
      Class& c = mClasses[ClassOf(size)];
      if (c.count < KeptPerClass) {
        auto* free = static_cast<Free*>(block);
        free->next = c.first;
        c.first = free;
        ++c.count;
        return;
      }
    }
    ::operator delete(block);
  }

 private:
  struct Free {
    Free* next;
  };
  struct Class {
    Free* first = nullptr;
    std::size_t count = 0;
  };
  static bool Kept(std::size_t size) { return kKeepFreedBlocks && size > 0 && size <= Grain * Classes; }
  static std::size_t ClassOf(std::size_t size) { return (size - 1) / Grain; }

  std::array<Class, Classes> mClasses{};
};

}  // namespace engine
