// A headless minute of game time on the full board with 30 balls in flight: balls that leave are
// replaced at once. Reports game seconds simulated per wall second (game_s_per_wall_s).
#include <benchmark/benchmark.h>

#include <memory>

#include "GameRun.h"

namespace {
constexpr int kBallsInFlight = 30;
constexpr int kFrames = 60 * 60;

void BM_BoardMinuteWith30Balls(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto run = std::make_unique<bench::GameRun>(kBallsInFlight, "brickfall-bench-board");
    state.ResumeTiming();
    for (int frame = 0; frame < kFrames; ++frame) run->Frame();
    state.PauseTiming();
    run.reset();
    state.ResumeTiming();
  }
  state.counters["game_s_per_wall_s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kFrames * bench::kFrame, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BoardMinuteWith30Balls)->Unit(benchmark::kMillisecond)->Iterations(5);
}  // namespace
