#pragma once
// Pointer, touch and keyboard state for the current frame. Screen coordinates are pixels with
// the origin at the bottom left and y up. The front end feeds events in (SdlInput converts SDL's
// top-left coordinates); tests inject them directly.
#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  TouchPhase phase = TouchPhase::Began;
};

namespace Input {

namespace detail {
constexpr int kButtons = 3;
// What this frame's queries read; NewFrame fills it from the events fed since the last frame.
struct FrameState {
  int width = 1080, height = 1920;
  Vec2 mouse;
  std::array<bool, kButtons> held{}, down{}, up{};
  std::vector<int> keysDown;
  std::vector<Touch> touches;
};
extern FrameState gFrame;
// Nothing fed since the last frame and nothing of it left to clear: NewFrame has nothing to do.
extern bool gQuiet;
void NewFrameFromEvents();
inline bool ValidButton(int b) { return b >= 0 && b < kButtons; }
}  // namespace detail

// Keys are SDL keycodes (SDLK_*): letters are their lower-case ASCII codes.
constexpr int kKeyEscape = 27;
inline bool GetKeyDown(int key) {
  const auto& k = detail::gFrame.keysDown;
  return !k.empty() && std::find(k.begin(), k.end(), key) != k.end();
}
// 0 = primary
inline bool GetMouseButtonDown(int b) { return detail::ValidButton(b) && detail::gFrame.down[b]; }
inline bool GetMouseButton(int b) {
  return detail::ValidButton(b) && (detail::gFrame.held[b] || detail::gFrame.down[b]);
}
inline bool GetMouseButtonUp(int b) { return detail::ValidButton(b) && detail::gFrame.up[b]; }
inline Vec2 mousePosition() { return detail::gFrame.mouse; }
inline int touchCount() { return static_cast<int>(detail::gFrame.touches.size()); }
inline Touch GetTouch(int i) {
  const auto& t = detail::gFrame.touches;
  return i >= 0 && i < static_cast<int>(t.size()) ? t[i] : Touch{};
}
// No key or button went down or up and no touch is in this frame's state, and no event has been
// fed since: a frame with nothing new to press, move or release (a button may still be held).
inline bool FrameIsQuiet() { return detail::gQuiet; }
inline int screenWidth() { return detail::gFrame.width; }
inline int screenHeight() { return detail::gFrame.height; }

// Front end and tests.
void SetScreenSize(int width, int height);
// Starts a new frame: the events fed since the last call become this frame's "down"/"up" state.
inline void NewFrame() {
  if (!detail::gQuiet) detail::NewFrameFromEvents();
}
void FeedPointerMove(Vec2 position);
void FeedPointerDown(Vec2 position, int button = 0);
void FeedPointerUp(Vec2 position, int button = 0);
void FeedKeyDown(int key);
void FeedTouch(int fingerId, Vec2 position, TouchPhase phase);
// Forgets everything (tests).
void Reset();

}  // namespace Input
}  // namespace engine
