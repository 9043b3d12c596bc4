#pragma once
namespace engine {
class Scene;
}

namespace app {
// Runs the player manager's start-up as the game does and prints the record as JSON.
int PrintSave(engine::Scene& scene);
}  // namespace app
