// Engine core costs: an idle frame, and settings writes on the calling thread.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/SettingsStore.h"

namespace {

struct Idle : engine::Component {};
// Does nothing either, but says it has per-frame work, so the scene calls it every frame and step.
struct IdleWithCallbacks : engine::Component {
  void Update() override {}
  void FixedUpdate() override {}
};

template <class C>
void FrameOf1000(benchmark::State& state) {
  engine::Time::Reset();
  engine::Scene scene;
  for (int i = 0; i < 100; ++i) {
    auto& g = scene.CreateGameObject("obj" + std::to_string(i));
    for (int c = 0; c < 10; ++c) g.AddComponent<C>();
  }
  scene.Frame(1.f / 60);
  for (auto _ : state) scene.Frame(1.f / 60);
}

void BM_FrameOf1000IdleComponents(benchmark::State& state) { FrameOf1000<Idle>(state); }
BENCHMARK(BM_FrameOf1000IdleComponents)->Unit(benchmark::kMicrosecond);
void BM_FrameOf1000ComponentsWithEmptyCallbacks(benchmark::State& state) {
  FrameOf1000<IdleWithCallbacks>(state);
}
BENCHMARK(BM_FrameOf1000ComponentsWithEmptyCallbacks)->Unit(benchmark::kMicrosecond);

std::vector<std::string> RecordKeys() {
  std::vector<std::string> keys;
  for (int i = 0; i < 23; ++i) keys.push_back("player_field_" + std::to_string(i));
  return keys;
}

// What a save of the player record costs the frame: 23 writes, then the hand-off to the writer.
void BM_23SettingsWritesAndHandOff(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "brickfall-bench-settings";
  std::filesystem::remove_all(dir);
  engine::SettingsStore store(dir / "settings.db");
  const auto keys = RecordKeys();
  double clock = 0;
  int n = 0;
  for (auto _ : state) {
    for (int i = 0; i < 23; ++i) store.SetInt(keys[i], n + i);
    store.Tick(clock += 0.0167);
    ++n;
  }
  state.counters["flushes"] = store.flushCount();
}
BENCHMARK(BM_23SettingsWritesAndHandOff)->Unit(benchmark::kMicrosecond);

// The writer's side, for reference: one transaction of 23 values on disk.
void BM_FlushOf23Values(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "brickfall-bench-flush";
  std::filesystem::remove_all(dir);
  engine::SettingsStore store(dir / "settings.db");
  const auto keys = RecordKeys();
  int n = 0;
  for (auto _ : state) {
    for (int i = 0; i < 23; ++i) store.SetInt(keys[i], n + i);
    store.Flush();
    ++n;
  }
}
BENCHMARK(BM_FlushOf23Values)->Unit(benchmark::kMicrosecond);

}  // namespace
