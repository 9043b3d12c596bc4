#include "engine/input/Input.h"

namespace engine::Input {
namespace detail {
constinit FrameState gFrame;
constinit bool gQuiet = true;
}  // namespace detail

namespace {
using detail::gFrame;
using detail::kButtons;
using detail::ValidButton;

// Events fed since the last NewFrame.
struct Pending {
  std::array<bool, kButtons> down{}, up{};
  std::vector<int> keys;
  std::vector<Touch> touches, later;
};
constinit Pending gPending;

bool FrameIsBlank() {
  for (int b = 0; b < kButtons; ++b)
    if (gFrame.down[b] || gFrame.up[b]) return false;
  return gFrame.keysDown.empty() && gFrame.touches.empty();
}
}  // namespace

void SetScreenSize(int width, int height) {
  gFrame.width = std::max(1, width);
  gFrame.height = std::max(1, height);
}

void detail::NewFrameFromEvents() {
  Pending& p = gPending;
  for (int b = 0; b < kButtons; ++b) {
    gFrame.down[b] = p.down[b];
    gFrame.up[b] = p.up[b];
    if (gFrame.down[b]) gFrame.held[b] = true;
    if (gFrame.up[b]) gFrame.held[b] = false;
    p.down[b] = p.up[b] = false;
  }
  gFrame.keysDown.swap(p.keys);
  p.keys.clear();
  // Touches that ended last frame are gone; the rest stand still unless an event moves them.
  auto& touches = gFrame.touches;
  std::erase_if(touches, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : touches) t.phase = TouchPhase::Stationary;
  // A quick tap may begin and end between two frames: it shows as Began this frame and as
  // Ended the next, so that nothing reading this frame misses the press.
  p.later.clear();
  for (const Touch& fed : p.touches) {
    auto it = std::find_if(touches.begin(), touches.end(),
                           [&](const Touch& t) { return t.fingerId == fed.fingerId; });
    const bool ends = fed.phase == TouchPhase::Ended || fed.phase == TouchPhase::Canceled;
    if (it == touches.end())
      touches.push_back(fed);
    else if (it->phase == TouchPhase::Began && ends)
      p.later.push_back(fed);
    else if (it->phase == TouchPhase::Began && fed.phase == TouchPhase::Moved)
      it->position = fed.position;  // keep Began for the frame it started in
    else
      *it = fed;
  }
  p.touches.swap(p.later);
  detail::gQuiet = p.touches.empty() && FrameIsBlank();
}

void FeedPointerMove(Vec2 p) { gFrame.mouse = p; }
void FeedPointerDown(Vec2 p, int b) {
  gFrame.mouse = p;
  if (!ValidButton(b)) return;
  gPending.down[b] = true;
  detail::gQuiet = false;
}
void FeedPointerUp(Vec2 p, int b) {
  gFrame.mouse = p;
  if (!ValidButton(b)) return;
  gPending.up[b] = true;
  detail::gQuiet = false;
}
void FeedKeyDown(int key) {
  gPending.keys.push_back(key);
  detail::gQuiet = false;
}
void FeedTouch(int fingerId, Vec2 position, TouchPhase phase) {
  gPending.touches.push_back({fingerId, position, phase});
  detail::gQuiet = false;
}

void Reset() {
  gFrame = {};
  gPending = {};
  detail::gQuiet = true;
}

}  // namespace engine::Input
