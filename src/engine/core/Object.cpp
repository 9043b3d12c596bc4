#include "engine/core/Object.h"

#include <array>
#include <cstddef>
#include <mutex>
#include <vector>

namespace engine {
namespace {
constexpr size_t kCellsPerBlock = 256;

thread_local LifeCell* tFreeCells = nullptr;

// Every block ever made, so that the cells stay reachable (and are not reported as leaked) after
// the thread that made them has ended.
LifeCell* NewCellBlock() {
  static std::mutex lock;
  static auto* blocks = new std::vector<LifeCell*>;
  auto* block = new LifeCell[kCellsPerBlock];
  std::lock_guard guard(lock);
  blocks->push_back(block);
  return block;
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ENGINE_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || defined(ENGINE_SANITIZED)
constexpr bool kKeepMemory = false;  // the sanitizers see every object's own allocation
#else
constexpr bool kKeepMemory = true;
#endif
constexpr std::size_t kGrain = 16;    // sizes are rounded up to this
constexpr std::size_t kClasses = 64;  // so objects up to 1 KB are kept
constexpr std::size_t kKeptPerClass = 64;

// Given-back memory by size class, linked through itself. Trivially destructible on purpose: an
// object may be freed after this thread's other thread-local objects are gone.
struct FreeMemory {
  FreeMemory* next;
};
struct KeptMemory {
  FreeMemory* first;
  std::size_t count;
};
thread_local std::array<KeptMemory, kClasses> tKept{};

bool Kept(std::size_t size) { return kKeepMemory && size > 0 && size <= kClasses * kGrain; }
std::size_t SizeClass(std::size_t size) { return (size - 1) / kGrain; }
}  // namespace

namespace detail {
LifeCell* TakeLifeCell() {
  if (!tFreeCells) {
    LifeCell* block = NewCellBlock();
    for (size_t i = 0; i + 1 < kCellsPerBlock; ++i) block[i].nextFree = &block[i + 1];
    tFreeCells = block;
  }
  LifeCell* cell = tFreeCells;
  tFreeCells = cell->nextFree;
  return cell;
}

void GiveBackLifeCell(LifeCell* cell) {
  cell->nextFree = tFreeCells;
  tFreeCells = cell;
}
}  // namespace detail

void* Object::operator new(std::size_t size) {
  if (!Kept(size)) return ::operator new(size);
  const std::size_t c = SizeClass(size);
  KeptMemory& kept = tKept[c];
  if (FreeMemory* memory = kept.first) {
    kept.first = memory->next;
    --kept.count;
    return memory;
  }
  return ::operator new((c + 1) * kGrain);
}

void Object::operator delete(void* memory, std::size_t size) noexcept {
  if (Kept(size)) {
    KeptMemory& kept = tKept[SizeClass(size)];
    if (kept.count < kKeptPerClass) {
      auto* free = static_cast<FreeMemory*>(memory);
      free->next = kept.first;
      kept.first = free;
      ++kept.count;
      return;
    }
  }
  ::operator delete(memory);
}

}  // namespace engine
