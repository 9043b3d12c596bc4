#pragma once
// The whole game scene as the program builds it, in a scratch data directory, with a way to keep
// a number of balls in flight: balls that leave are replaced at once at a random column. The
// directory is named after the process, so that runs side by side do not share it.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/GameCanvasController.h"
#include "common/GameTool.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Paths.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/SettingsSystem.h"
#include "scene/GameScene.h"

namespace bench {

constexpr float kFrame = 1.0f / 60;

struct GameRun {
  std::filesystem::path dir;
  std::unique_ptr<engine::SettingsStore> store;
  engine::SettingsSystem settings;
  std::unique_ptr<engine::Scene> scene;
  GameCanvasController* board = nullptr;
  std::vector<engine::Ref<engine::GameObject>> balls;
  int ballsInFlight = 0;

  explicit GameRun(int inFlight, const std::string& name = "brickfall-bench-game", uint32_t seed = 7)
      : dir(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))),
        ballsInFlight(inFlight) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::Paths::SetPersistentDataPath(dir);
    store = std::make_unique<engine::SettingsStore>(dir / "settings.db");
    engine::SettingsStore::SetCurrent(store.get());
    engine::Time::Reset();
    engine::Random::Seed(seed);
    engine::Input::SetScreenSize(540, 960);
    scene = std::make_unique<engine::Scene>();
    engine::Scene::SetCurrent(scene.get());
    scene->AddSystem(settings);
    scene::BuildGameScene(*scene);
    board = GameTool::GetGameCanvasController();
    scene->Frame(kFrame);
  }
  ~GameRun() {
    scene.reset();
    engine::Scene::SetCurrent(nullptr);
    engine::SettingsStore::SetCurrent(nullptr);
    store.reset();
    std::filesystem::remove_all(dir);
  }
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  void TopUpBalls() {
    std::erase_if(balls, [](const engine::Ref<engine::GameObject>& b) { return !b; });
    while (static_cast<int>(balls.size()) < ballsInFlight)
      balls.emplace_back(board->CreateBall({engine::Random::Range(-470.f, 470.f), 0}));
  }
  void Frame() {
    TopUpBalls();
    scene->Frame(kFrame);
  }
};

}  // namespace bench
