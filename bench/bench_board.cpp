// A headless minute of game time on the full board with 30 balls in flight: balls that leave are
// replaced at once. Reports game seconds simulated per wall second (game_s_per_wall_s).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "board/GameCanvasController.h"
#include "common/ThemeManager.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Paths.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/EventSystem.h"
#include "player/PlayerManager.h"
#include "pots/SkillManager.h"
#include "scene/BoardScene.h"
#include "scene/CanvasScene.h"
#include "scene/PanelScene.h"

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
    {
      engine::AwakeBatch batch(s);
      s.GetOrCreateSystem<engine::InputSystem>();
      s.GetOrCreateSystem<engine::EventSystem>();
      s.CreateGameObject("PlayerManager").AddComponent<PlayerManager>();
      s.CreateGameObject("SkillManager").AddComponent<SkillManager>();
      s.CreateGameObject(ThemeManager::OBJECT_NAME).AddComponent<ThemeManager>();
      scene::GameCanvases canvases = scene::BuildCanvases(s);
      scene::BuildPanels(*canvases.ui);
      scene::BuildBoard(s, *canvases.board);
      board = canvases.board->GetComponent<GameCanvasController>();
    }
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
  state.counters["game_s_per_wall_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kFrames * kFrame, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BoardMinuteWith30Balls)->Unit(benchmark::kMillisecond)->Iterations(5);
}  // namespace
