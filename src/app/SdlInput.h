#pragma once
// Turns SDL events into the engine's input: the mouse is the pointer, fingers are touches, keys
// are key-downs. SDL's window coordinates (top left, y down) become output pixels with the origin
// at the bottom left and y up.
#include "engine/core/Math.h"

union SDL_Event;

namespace app {

struct ScreenMapping {
  engine::Vec2 windowSize;  // SDL window coordinates
  engine::Vec2 outputSize;  // drawable pixels

  engine::Vec2 FromWindow(float x, float y) const;
  engine::Vec2 FromNormalised(float x, float y) const;  // touch coordinates, 0..1
};

void FeedSdlEvent(const SDL_Event& event, const ScreenMapping& screen);

}  // namespace app
