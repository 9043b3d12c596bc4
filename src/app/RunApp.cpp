#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

#include "app/AppOptions.h"
#include "app/FramePacer.h"
#include "app/PrintSave.h"
#include "app/Window.h"
#include "common/DeployConfig.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/debug/DebugMenu.h"
#include "engine/input/Input.h"
#include "engine/platform/DataDirLock.h"
#include "engine/platform/OpenURL.h"
#include "engine/platform/Paths.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/SettingsSystem.h"
#include "scene/AutoPlay.h"
#include "scene/GameScene.h"
#include "scene/demo/DemoScene.h"

namespace app {
namespace {
volatile std::sig_atomic_t gStop = 0;
void OnSignal(int) { gStop = 1; }

constexpr float kHeadlessFrame = 1.0f / engine::Time::kTargetFrameRate;
// Headless runs lay the screen out as the default window does.
constexpr int kHeadlessWidth = 540, kHeadlessHeight = 960;

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// With --seconds, as fast as the frames run (tests, benchmarks); without, at real time until
// stopped, so that a long headless run spends game time as a player would.
int RunHeadless(engine::Scene& scene, const AppOptions& o) {
  const double limit = o.seconds.value_or(1e300);
  FramePacer pacer(kHeadlessFrame, SteadySeconds());
  while (!gStop && engine::Time::unscaledTime < limit - 1e-9) {
    scene.Frame(kHeadlessFrame);
    if (!o.seconds)
      std::this_thread::sleep_for(std::chrono::duration<double>(pacer.WaitAfterFrame(SteadySeconds())));
  }
  // Headless frames are not drawn; the last one is drawn once, in software, for the screenshot.
  if (!o.screenshot.empty() && !DrawOffscreenScreenshot(scene, o.screenshot)) {
    std::cerr << "brickfall: cannot write the screenshot " << o.screenshot << "\n";
    return 1;
  }
  return 0;
}
}  // namespace

int RunApp(const AppOptions& o) {
  engine::Log::SetLevel(o.debug ? engine::Log::Level::Debug : engine::Log::Level::Warn);
  engine::DebugMenu::SetEnabled(o.debug);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  if (!o.dataDir.empty()) {
    engine::Paths::SetPersistentDataPath(o.dataDir);
    std::error_code ec;
    if (!std::filesystem::is_directory(engine::Paths::PersistentDataPath(), ec)) {
      std::cerr << "brickfall: cannot use the data directory " << o.dataDir << "\n";
      return 2;
    }
  }
  engine::Log::Debug(engine::Cat("assets from ", engine::Assets::Root().string()));
  DeployConfig::Result deploy = DeployConfig::LoadPackaged();
  if (!deploy.error.empty()) {
    std::cerr << "brickfall: bad deployment settings: " << deploy.error << "\n";
    return 2;
  }
  DeployConfig::SetCurrent(std::move(deploy.config));
  if (o.headless) engine::SetUrlOpener("");  // no browser for tests and benchmarks
  if (o.seed) engine::Random::Seed(*o.seed);
  const std::filesystem::path& dataDir = engine::Paths::PersistentDataPath();
  // Held until the program ends: a second copy on the same directory would overwrite this one's
  // progress.
  engine::DataDirLock lock(dataDir);
  if (lock.state() == engine::DataDirLock::State::HeldElsewhere) {
    std::cerr << "brickfall: the game is already running with the data directory " << dataDir.string()
              << "\n";
    return 2;
  }
  if (lock.state() != engine::DataDirLock::State::Locked) {
    std::cerr << "brickfall: cannot use the data directory " << dataDir.string() << ": " << lock.error()
              << "\n";
    return 2;
  }
  std::optional<engine::SettingsStore> opened;
  try {
    opened.emplace(dataDir / "settings.db");
  } catch (const engine::SettingsStore::OpenError& e) {
    std::cerr << "brickfall: " << e.what() << "\n";
    return 2;
  }
  engine::SettingsStore& store = *opened;
  engine::SettingsStore::SetCurrent(&store);

  engine::Time::Reset();
  engine::Input::SetScreenSize(kHeadlessWidth, kHeadlessHeight);
  engine::Scene scene;
  engine::Scene::SetCurrent(&scene);
  engine::SettingsSystem settingsSystem;
  scene.AddSystem(settingsSystem);
  if (o.printSave) {
    const int rc = PrintSave(scene);
    store.Flush();
    return rc;
  }
  if (o.demo)
    scene::BuildDemoScene(scene);
  else
    scene::BuildGameScene(scene);
  scene::AutoPlay* bot =
      o.autoplay ? &scene.CreateGameObject("AutoPlay").AddComponent<scene::AutoPlay>(o.seed.value_or(1))
                 : nullptr;

  // Headless runs have no audio device; without one a window plays silently.
  engine::Audio::Init(o.headless);
  const int rc = o.headless ? RunHeadless(scene, o)
                            : RunWindow(scene, {o.seconds.value_or(1e300), o.screenshot, o.debug}, gStop);
  if (bot) std::cout << bot->Summary() << std::endl;
  store.Flush();
  engine::Audio::Shutdown();
  return rc;
}

}  // namespace app
