#pragma once
// Hands the settings store's pending changes to its writer at the end of every frame.
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/SettingsStore.h"

namespace engine {

class SettingsSystem final : public SceneSystem {
 public:
  void EndFrame(Scene&) override {
    if (SettingsStore* store = SettingsStore::Current()) store->Tick(Time::realtimeSinceStartup);
  }
};

}  // namespace engine
