#pragma once
// A headless scene for tests: fake wall clock, a temporary data directory with its own settings
// store, a seeded shared generator, and frames of exactly 1/60 s.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/SettingsSystem.h"

namespace testsupport {

class HeadlessTest : public ::testing::Test {
 protected:
  // 2026-03-10 12:00:00 local time, as local seconds since the epoch.
  static constexpr int64_t kStartLocalTime = 1773144000;
  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override;
  void TearDown() override;

  engine::Scene& scene() { return *mScene; }
  engine::SettingsStore& settings() { return *mSettings; }
  const std::filesystem::path& dataDir() const { return mDataDir; }

  void StepFrames(int frames);
  // Steps whole frames until `seconds` of unscaled time have passed.
  void AdvanceSeconds(double seconds);
  // Moves the fake wall clock (does not step frames).
  void AdvanceClock(int64_t seconds);
  // Flushes and reopens the settings store from disk, as a restart of the game would;
  // `whileClosed` runs between (to change the file behind the store's back).
  void ReopenSettings(const std::function<void()>& whileClosed = nullptr);
  // A new, empty scene (the old one is destroyed), as a restart of the game would.
  void RestartScene();

 private:
  std::filesystem::path mDataDir;
  std::unique_ptr<engine::SettingsStore> mSettings;
  std::unique_ptr<engine::Scene> mScene;
  engine::SettingsSystem mSettingsSystem;
};

}  // namespace testsupport
