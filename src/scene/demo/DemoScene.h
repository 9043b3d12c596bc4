#pragma once
// The engine demonstration behind `brickfall --demo`: balls fall through static pegs into a
// trigger that counts them, a label with letter spacing, a button, a looping tween, particles.
namespace engine {
class Scene;
}

namespace scene {

void BuildDemoScene(engine::Scene& scene);

}  // namespace scene
