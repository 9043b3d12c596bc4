#include "engine/core/Object.h"

#include <cstddef>
#include <mutex>
#include <vector>

#include "engine/core/KeptBlocks.h"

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

// Scene objects and components up to 1 KB, by 16-byte size.
constinit thread_local KeptBlocks<16, 64, 64> tKept;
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

void* Object::operator new(std::size_t size) { return tKept.Take(size); }

void Object::operator delete(void* memory, std::size_t size) noexcept { tKept.Give(memory, size); }

}  // namespace engine
