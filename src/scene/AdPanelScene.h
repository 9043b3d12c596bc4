#pragma once
#include <string>

namespace engine {
class GameObject;
}

namespace scene {
// The content and controller of the panels that offer a video (the AD tip panel, ...) inside
// their frame; false for any other panel.
bool BuildAdPanel(engine::GameObject& panel, const std::string& name);
}  // namespace scene
