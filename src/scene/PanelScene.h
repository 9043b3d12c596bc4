#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace scene {
// The panels under the UI canvas, each in the shared frame with its title and close control.
void BuildPanels(engine::GameObject& uiCanvas);

// Shared by the panel builders.
namespace panel {
constexpr engine::Color kInk = engine::Color::Hex(0x2B3A55);    // text on the cream content area
constexpr engine::Color kMuted = engine::Color::Hex(0x7A859C);  // secondary text
constexpr engine::Vec2 kButtonSize{480, 160};                   // button art 360 x 120, scaled evenly

// A button of the shared style: `sprite` ("common/button_blue") with a centred white label; with
// an icon, the icon sits at the left end and the label moves right of it.
engine::GameObject& Button(engine::GameObject& parent, const std::string& name, const char* sprite,
                           const std::string& label, engine::Vec2 position, const char* icon = nullptr);
}  // namespace panel
}  // namespace scene
