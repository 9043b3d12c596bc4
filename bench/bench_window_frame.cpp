// A window frame of the game as the program runs it: events, the game frame, drawing and
// presenting, in a 540 x 960 window with 30 balls in flight (run it under xvfb-run, or with a
// display). After two seconds of warm-up, ten seconds of frames at a fixed 1/60 s of game time
// each; reports the median and the 99th percentile of the frame time (median_ms, p99_ms), the SDL
// draw calls per frame (draw_calls), the share of frames that copied the cached backdrop
// (backdrop_frames) and the share that copied it by a framebuffer blit (backdrop_blits), how often it was
// drawn again (backdrop_builds) and the calls per frame left out because a later opaque call hid them
// (hidden_calls), and the sprites drawn in the measured frames that a worker had rasterised ahead
// (prepared_sprites), and the glyphs made ahead (prepared_glyphs). With WINDOW_FRAME_SHOTS set to a folder,
// the first repetition also saves the measured frames 100, 300 and 450 there as PNG (frame-100.png ...), to
// compare the pictures of two builds. With WINDOW_FRAME_TIMES set to a file name, each repetition writes its
// frames' times there ("<name>-<repetition>.txt": frame, milliseconds, CPU milliseconds a line), to see what
// the slowest frames are. cpu_ms is the median of the CPU time that a frame takes in all of the process's
// threads (the driver's rasterisers too): less swayed by other load on the machine than the frame's time.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "GameRun.h"
#include "engine/render/Drawable.h"
#include "engine/render/SdlRenderer.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr int kWidth = 540, kHeight = 960, kBalls = 30;
constexpr int kWarmUpFrames = 2 * 60, kFrames = 10 * 60;

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  const auto i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[i];
}

double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Where to save frame `frame` of the first repetition, or empty.
std::string ShotPath(int repetition, int frame) {
  const char* folder = std::getenv("WINDOW_FRAME_SHOTS");
  if (!folder || repetition != 0 || (frame != 100 && frame != 300 && frame != 450)) return {};
  return std::string(folder) + "/frame-" + std::to_string(frame) + ".png";
}

void WriteFrameTimes(int repetition, const std::vector<int>& numbers, const std::vector<double>& frames,
                     const std::vector<double>& cpu) {
  const char* name = std::getenv("WINDOW_FRAME_TIMES");
  if (!name) return;
  const std::string file = std::string(name) + "-" + std::to_string(repetition) + ".txt";
  FILE* out = std::fopen(file.c_str(), "w");
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", file.c_str());
    return;
  }
  for (size_t i = 0; i < frames.size(); ++i)
    std::fprintf(out, "%d %.3f %.3f\n", numbers[i], frames[i], cpu[i]);
  std::fclose(out);
}

void WindowFrame(bench::GameRun& run, engine::SdlRenderer& renderer, const std::string& shot = {}) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
  }
  run.Frame();
  engine::DrawScene(*run.scene, renderer);
  if (!shot.empty()) renderer.SaveScreenshot(shot);
  renderer.Present();
}

void BM_WindowFrame30Balls(benchmark::State& state) {
  bench::BenchWindow window(state, kWidth, kHeight, SDL_INIT_VIDEO | SDL_INIT_EVENTS, 0);
  if (!window.renderer) return;
  engine::SdlRenderer& renderer = *window.renderer;
  std::vector<double> frames, cpu;
  std::vector<int> numbers;  // of the frames measured (the saved ones are not)
  int drawCalls = 0;
  engine::BackdropCache::Stats backdrop;
  size_t prepared = 0, preparedGlyphs = 0;
  static int repetition = 0;  // each repetition is a call
  for (auto _ : state) {
    bench::GameRun run(kBalls, "brickfall-bench-window");
    for (int i = 0; i < kWarmUpFrames; ++i) WindowFrame(run, renderer);
    frames.clear();
    numbers.clear();
    cpu.clear();
    renderer.ResetDrawCalls();
    const engine::BackdropCache::Stats before = renderer.backdropStats();
    const size_t preparedBefore = renderer.preparedTaken();
    const size_t glyphsBefore = renderer.preparedGlyphsTaken();
    double total = 0;
    for (int i = 0; i < kFrames; ++i) {
      const std::string shot = ShotPath(repetition, i);
      const auto start = Clock::now();
      const double cpuStart = ProcessCpuMs();
      WindowFrame(run, renderer, shot);
      if (!shot.empty()) continue;  // saving is not part of the frame
      frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      numbers.push_back(i);
      cpu.push_back(ProcessCpuMs() - cpuStart);
      total += frames.back();
    }
    state.SetIterationTime(total / 1e3);
    drawCalls = renderer.drawCalls();
    backdrop.builds = renderer.backdropStats().builds - before.builds;
    backdrop.copies = renderer.backdropStats().copies - before.copies;
    backdrop.blits = renderer.backdropStats().blits - before.blits;
    backdrop.hidden = renderer.backdropStats().hidden - before.hidden;
    prepared = renderer.preparedTaken() - preparedBefore;
    preparedGlyphs = renderer.preparedGlyphsTaken() - glyphsBefore;
  }
  WriteFrameTimes(repetition, numbers, frames, cpu);
  ++repetition;
  state.counters["median_ms"] = Percentile(frames, 0.5);
  state.counters["p99_ms"] = Percentile(frames, 0.99);
  state.counters["cpu_ms"] = Percentile(cpu, 0.5);
  state.counters["draw_calls"] = static_cast<double>(drawCalls) / kFrames;
  state.counters["backdrop_frames"] = static_cast<double>(backdrop.copies) / kFrames;
  state.counters["backdrop_blits"] = static_cast<double>(backdrop.blits) / kFrames;
  state.counters["backdrop_builds"] = backdrop.builds;
  state.counters["hidden_calls"] = static_cast<double>(backdrop.hidden) / kFrames;
  state.counters["prepared_sprites"] = static_cast<double>(prepared);
  state.counters["prepared_glyphs"] = static_cast<double>(preparedGlyphs);
}
BENCHMARK(BM_WindowFrame30Balls)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
