#pragma once
namespace engine {
class GameObject;
}

namespace scene {
// The ten panels under the UI canvas, each in the shared frame with its title and close control.
void BuildPanels(engine::GameObject& uiCanvas);
}  // namespace scene
