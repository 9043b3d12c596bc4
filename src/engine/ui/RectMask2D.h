#pragma once
// Clips the UI graphics below its object to the object's rectangle (its screen-aligned bounds when
// rotated). Nested masks clip to their overlap.
#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
