#include "scene/GameScene.h"

#include "engine/core/Scene.h"

namespace scene {

void BuildGameScene(engine::Scene& s) {
  engine::AwakeBatch batch(s);
  s.CreateGameObject("GameRoot");
}

}  // namespace scene
