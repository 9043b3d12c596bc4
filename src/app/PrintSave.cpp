/*
 * Adds a player manager to the given scene and prints its player record as JSON, without running a
 * frame.
 */
#include "app/PrintSave.h"

#include <iostream>

#include "engine/core/Scene.h"
#include "player/PlayerDataJson.h"
#include "player/PlayerManager.h"

namespace app {

int PrintSave(engine::Scene& scene) {
  auto& pm = scene.CreateGameObject("PlayerManager").AddComponent<PlayerManager>();
  std::cout << PlayerDataToJson(pm.mPlayerData, pm.ABTest.spinAB) << "\n";
  return 0;
}

}  // namespace app
