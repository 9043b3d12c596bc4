#pragma once
// Builds the whole game scene: canvases, managers, board, pots, slots, HUD, panels, decorations.
namespace engine {
class Scene;
}

namespace scene {

void BuildGameScene(engine::Scene& scene);

}  // namespace scene
