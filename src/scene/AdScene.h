#pragma once
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scene {
// The ad service with its simulated SDK, and the SDK's full-screen overlay on the ad canvas.
void BuildAdService(engine::Scene& scene, engine::GameObject& adCanvas);
}  // namespace scene
