// Heap allocations on the main thread per game frame: on an idle board (no ball in flight) and
// with 30 balls (allocs_per_frame). Counts every operator new of this thread while the frames
// run; the settings writer's own thread is not counted.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "GameRun.h"

namespace {
thread_local long tAllocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  ++tAllocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {
constexpr int kWarmUpFrames = 5 * 60, kFrames = 5 * 60;

void BM_FrameAllocations(benchmark::State& state) {
  const int balls = static_cast<int>(state.range(0));
  long allocations = 0;
  for (auto _ : state) {
    bench::GameRun run(balls, "brickfall-bench-alloc");
    for (int i = 0; i < kWarmUpFrames; ++i) run.Frame();
    const long before = tAllocations;
    for (int i = 0; i < kFrames; ++i) run.Frame();
    allocations = tAllocations - before;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / kFrames;
}
BENCHMARK(BM_FrameAllocations)->Arg(0)->Arg(30)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
