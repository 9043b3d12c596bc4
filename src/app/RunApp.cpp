#include <csignal>
#include <iostream>
#include <memory>

#include "app/AppOptions.h"
#include "app/PrintSave.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Paths.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/SettingsSystem.h"
#include "scene/GameScene.h"

namespace app {
namespace {
volatile std::sig_atomic_t gStop = 0;
void OnSignal(int) { gStop = 1; }

constexpr float kHeadlessFrame = 1.0f / engine::Time::kTargetFrameRate;
}  // namespace

int RunApp(const AppOptions& o) {
  engine::Log::SetLevel(o.debug ? engine::Log::Level::Debug : engine::Log::Level::Warn);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  if (!o.dataDir.empty()) engine::Paths::SetPersistentDataPath(o.dataDir);
  if (o.seed) engine::Random::Seed(*o.seed);
  engine::SettingsStore store(engine::Paths::PersistentDataPath() / "settings.db");
  engine::SettingsStore::SetCurrent(&store);

  engine::Time::Reset();
  engine::Scene scene;
  engine::Scene::SetCurrent(&scene);
  engine::SettingsSystem settingsSystem;
  scene.AddSystem(settingsSystem);
  if (o.printSave) {
    const int rc = PrintSave(scene);
    store.Flush();
    return rc;
  }
  scene::BuildGameScene(scene);

  if (!o.headless) {
    std::cerr << "brickfall: the window is not available in this build; run with --headless\n";
    return 1;
  }
  const double limit = o.seconds.value_or(1e300);
  while (!gStop && engine::Time::unscaledTime < limit - 1e-9) scene.Frame(kHeadlessFrame);
  store.Flush();
  return 0;
}

}  // namespace app
