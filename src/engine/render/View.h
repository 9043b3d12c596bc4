#pragma once
// The world camera: board units are reference units (a 1080 x 1920 screen) with (0, 0) at the
// screen centre, and the whole reference rectangle fits inside the screen: one unit is screen
// height / 1920 pixels on screens 9:16 and wider, screen width / 1080 on narrower ones, on both
// axes. Screen coordinates are pixels with the origin at the bottom left, y up.
#include <algorithm>

#include "engine/core/Math.h"

namespace engine::View {

constexpr float kReferenceWidth = 1080;
constexpr float kReferenceHeight = 1920;

inline float PixelsPerUnit(Vec2 screen) {
  return std::min(screen.y / kReferenceHeight, screen.x / kReferenceWidth);
}

// The screen's size in units: at least the reference size, larger along the screen's longer side.
inline Vec2 VisibleSize(Vec2 screen) { return screen / PixelsPerUnit(screen); }

inline Vec2 WorldToScreen(Vec3 world, Vec2 screen) {
  const float s = PixelsPerUnit(screen);
  return {screen.x * 0.5f + world.x * s, screen.y * 0.5f + world.y * s};
}

inline Vec3 ScreenToWorld(Vec2 point, Vec2 screen) {
  const float s = PixelsPerUnit(screen);
  return {(point.x - screen.x * 0.5f) / s, (point.y - screen.y * 0.5f) / s, 0};
}

}  // namespace engine::View
