// A headless minute of game time on the full board with 30 balls in flight: balls that leave are
// replaced at once. Reports game seconds simulated per wall second (game_s_per_wall_s).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "board/GameCanvasController.h"
#include "common/GameTool.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Paths.h"
#include "engine/platform/SettingsStore.h"
#include "scene/GameScene.h"

namespace {
constexpr int kBallsInFlight = 30;
constexpr int kFrames = 60 * 60;
constexpr float kFrame = 1.0f / 60;

struct BoardRun {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "brickfall-bench-board";
  std::unique_ptr<engine::SettingsStore> store;
  std::unique_ptr<engine::Scene> scene;
  GameCanvasController* board = nullptr;
  std::vector<engine::Ref<engine::GameObject>> balls;

  BoardRun() {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::Paths::SetPersistentDataPath(dir);
    store = std::make_unique<engine::SettingsStore>(dir / "settings.db");
    engine::SettingsStore::SetCurrent(store.get());
    engine::Time::Reset();
    engine::Random::Seed(7);
    scene = std::make_unique<engine::Scene>();
    engine::Scene::SetCurrent(scene.get());
    engine::Scene& s = *scene;
    scene::BuildGameScene(s);
    board = GameTool::GetGameCanvasController();
    s.Frame(kFrame);
  }
  ~BoardRun() {
    scene.reset();
    engine::Scene::SetCurrent(nullptr);
    engine::SettingsStore::SetCurrent(nullptr);
    store.reset();
    std::filesystem::remove_all(dir);
  }

  void TopUpBalls() {
    std::erase_if(balls, [](const engine::Ref<engine::GameObject>& b) { return !b; });
    while (static_cast<int>(balls.size()) < kBallsInFlight)
      balls.emplace_back(board->CreateBall({engine::Random::Range(-470.f, 470.f), 0}));
  }
};

void BM_BoardMinuteWith30Balls(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto run = std::make_unique<BoardRun>();
    state.ResumeTiming();
    for (int frame = 0; frame < kFrames; ++frame) {
      run->TopUpBalls();
      run->scene->Frame(kFrame);
    }
    state.PauseTiming();
    run.reset();
    state.ResumeTiming();
  }
  state.counters["game_s_per_wall_s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kFrames * kFrame, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BoardMinuteWith30Balls)->Unit(benchmark::kMillisecond)->Iterations(5);
}  // namespace
