#include "engine/core/Object.h"

#include <cstddef>
#include <mutex>
#include <vector>

namespace engine::detail {
namespace {
constexpr size_t kCellsPerBlock = 256;

thread_local LifeCell* tFreeCells = nullptr;

// Every block ever made, so that the cells stay reachable (and are not reported as leaked) after
// the thread that made them has ended.
LifeCell* NewBlock() {
  static std::mutex lock;
  static auto* blocks = new std::vector<LifeCell*>;
  auto* block = new LifeCell[kCellsPerBlock];
  std::lock_guard guard(lock);
  blocks->push_back(block);
  return block;
}
}  // namespace

LifeCell* TakeLifeCell() {
  if (!tFreeCells) {
    LifeCell* block = NewBlock();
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

}  // namespace engine::detail
