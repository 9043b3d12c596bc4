/*
 * Sets up and takes down the process-wide state a scene test runs in: data path, fake clock,
 * seeded generator, game time, current settings store and current scene. SetUp opens the store
 * before RestartScene builds the scene, and TearDown destroys the scene while the store is still
 * open.
 */
#include "support/HeadlessFixture.h"

#include <unistd.h>

#include <cmath>
#include <random>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Paths.h"

namespace testsupport {
namespace fs = std::filesystem;

void HeadlessTest::SetUp() {
  std::random_device rd;
  mDataDir = fs::temp_directory_path() /
             ("brickfall-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
  fs::create_directories(mDataDir);
  engine::Paths::SetPersistentDataPath(mDataDir);
  engine::Clock::SetFake(kStartLocalTime);
  engine::Random::Seed(12345);
  engine::Time::Reset();
  mSettings = std::make_unique<engine::SettingsStore>(mDataDir / "settings.db");
  engine::SettingsStore::SetCurrent(mSettings.get());
  RestartScene();
}

void HeadlessTest::TearDown() {
  mScene.reset();
  engine::Scene::SetCurrent(nullptr);
  mSettings.reset();
  engine::SettingsStore::SetCurrent(nullptr);
  engine::Clock::SetFake(std::nullopt);
  engine::Time::Reset();
  std::error_code ec;
  fs::remove_all(mDataDir, ec);
}

void HeadlessTest::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) mScene->Frame(kFrame);
}

void HeadlessTest::AdvanceSeconds(double seconds) {
  // Rounds up to whole frames: 0.01 s is 0.6 of a frame and steps one. The tiny subtraction keeps
  // rounding noise above a whole number from adding a frame.
  StepFrames(static_cast<int>(std::ceil(seconds * 60 - 1e-6)));
}

void HeadlessTest::AdvanceClock(int64_t seconds) { engine::Clock::AdvanceFake(seconds); }

void HeadlessTest::ReopenSettings(const std::function<void()>& whileClosed) {
  // The file is closed before whileClosed changes it, so settings() must not be called from there:
  // no store exists until the next one opens.
  mSettings.reset();
  if (whileClosed) whileClosed();
  mSettings = std::make_unique<engine::SettingsStore>(mDataDir / "settings.db");
  engine::SettingsStore::SetCurrent(mSettings.get());
}

void HeadlessTest::RestartScene() {
  mScene.reset();
  mScene = std::make_unique<engine::Scene>();
  engine::Scene::SetCurrent(mScene.get());
  mScene->AddSystem(mSettingsSystem);
}

}  // namespace testsupport
