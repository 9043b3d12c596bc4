#pragma once
// A button's clickability with the look that goes with it.
namespace engine {
class GameObject;
}

namespace ButtonLook {
constexpr float ENABLED_ALPHA = 1, DISABLED_ALPHA = 0.4f;

// Switches the button on `button` to `enable` and sets the alpha of its image, and of the images
// and labels of its children, to 1 when enabled and 0.4 when not (colours otherwise unchanged).
void SetEnabled(engine::GameObject& button, bool enable);
}  // namespace ButtonLook
