#pragma once
// A headless scene with a player manager, restartable like the game.
#include <chrono>
#include <thread>

#include "engine/core/Scene.h"
#include "engine/platform/Clock.h"
#include "player/PlayerManager.h"
#include "support/HeadlessFixture.h"

class PlayerTest : public testsupport::HeadlessTest {
 protected:
  // Local time of the fixture's start is 12:00; midnights are multiples of 86400.
  static constexpr int64_t kMidnight = kStartLocalTime - 12 * 3600;

  PlayerManager& StartGame() {
    mManager = &scene().CreateGameObject("PlayerManager").AddComponent<PlayerManager>();
    return *mManager;
  }
  // Quits (saving what the store holds) and starts again, as a player would.
  PlayerManager& RestartGame(const std::function<void()>& whileClosed = nullptr) {
    RestartScene();
    ReopenSettings(whileClosed);
    return StartGame();
  }
  PlayerManager& pm() { return *mManager; }

 private:
  PlayerManager* mManager = nullptr;
};
