#pragma once
// Pointer, touch and keyboard state for the current frame. Screen coordinates are pixels with
// the origin at the bottom left and y up. The front end feeds events in (SdlInput converts SDL's
// top-left coordinates); tests inject them directly.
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

// Keys are SDL keycodes (SDLK_*): letters are their lower-case ASCII codes.
constexpr int kKeyEscape = 27;
bool GetKeyDown(int key);
bool GetMouseButtonDown(int button);  // 0 = primary
bool GetMouseButton(int button);
bool GetMouseButtonUp(int button);
Vec2 mousePosition();
int touchCount();
Touch GetTouch(int index);
int screenWidth();
int screenHeight();

// Front end and tests.
void SetScreenSize(int width, int height);
// Starts a new frame: the events fed since the last call become this frame's "down"/"up" state.
void NewFrame();
void FeedPointerMove(Vec2 position);
void FeedPointerDown(Vec2 position, int button = 0);
void FeedPointerUp(Vec2 position, int button = 0);
void FeedKeyDown(int key);
void FeedTouch(int fingerId, Vec2 position, TouchPhase phase);
// Forgets everything (tests).
void Reset();

}  // namespace Input
}  // namespace engine
