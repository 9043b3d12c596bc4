#include "engine/input/Input.h"

#include <algorithm>
#include <array>

namespace engine::Input {
namespace {
constexpr int kButtons = 3;

struct State {
  int width = 1080, height = 1920;
  Vec2 mouse;
  std::array<bool, kButtons> held{}, down{}, up{};
  std::array<bool, kButtons> pendingDown{}, pendingUp{};
  std::vector<int> keysDown, pendingKeys;
  std::vector<Touch> touches, pendingTouches;
};

State& S() {
  static State s;
  return s;
}

bool ValidButton(int b) { return b >= 0 && b < kButtons; }
}  // namespace

bool GetKeyDown(int key) {
  auto& k = S().keysDown;
  return std::find(k.begin(), k.end(), key) != k.end();
}
bool GetMouseButtonDown(int b) { return ValidButton(b) && S().down[b]; }
bool GetMouseButton(int b) { return ValidButton(b) && (S().held[b] || S().down[b]); }
bool GetMouseButtonUp(int b) { return ValidButton(b) && S().up[b]; }
Vec2 mousePosition() { return S().mouse; }
int touchCount() { return static_cast<int>(S().touches.size()); }
Touch GetTouch(int i) {
  auto& t = S().touches;
  return i >= 0 && i < static_cast<int>(t.size()) ? t[i] : Touch{};
}
int screenWidth() { return S().width; }
int screenHeight() { return S().height; }

void SetScreenSize(int width, int height) {
  S().width = std::max(1, width);
  S().height = std::max(1, height);
}

void NewFrame() {
  State& s = S();
  for (int b = 0; b < kButtons; ++b) {
    s.down[b] = s.pendingDown[b];
    s.up[b] = s.pendingUp[b];
    if (s.down[b]) s.held[b] = true;
    if (s.up[b]) s.held[b] = false;
    s.pendingDown[b] = s.pendingUp[b] = false;
  }
  s.keysDown.swap(s.pendingKeys);
  s.pendingKeys.clear();
  // Touches that ended last frame are gone; the rest stand still unless an event moves them.
  std::erase_if(s.touches, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : s.touches) t.phase = TouchPhase::Stationary;
  // A quick tap may begin and end between two frames: it shows as Began this frame and as
  // Ended the next, so that nothing reading this frame misses the press.
  std::vector<Touch> later;
  for (const Touch& p : s.pendingTouches) {
    auto it = std::find_if(s.touches.begin(), s.touches.end(),
                           [&](const Touch& t) { return t.fingerId == p.fingerId; });
    const bool ends = p.phase == TouchPhase::Ended || p.phase == TouchPhase::Canceled;
    if (it == s.touches.end())
      s.touches.push_back(p);
    else if (it->phase == TouchPhase::Began && ends)
      later.push_back(p);
    else if (it->phase == TouchPhase::Began && p.phase == TouchPhase::Moved)
      it->position = p.position;  // keep Began for the frame it started in
    else
      *it = p;
  }
  s.pendingTouches = std::move(later);
}

void FeedPointerMove(Vec2 p) { S().mouse = p; }
void FeedPointerDown(Vec2 p, int b) {
  S().mouse = p;
  if (ValidButton(b)) S().pendingDown[b] = true;
}
void FeedPointerUp(Vec2 p, int b) {
  S().mouse = p;
  if (ValidButton(b)) S().pendingUp[b] = true;
}
void FeedKeyDown(int key) { S().pendingKeys.push_back(key); }
void FeedTouch(int fingerId, Vec2 position, TouchPhase phase) {
  S().pendingTouches.push_back({fingerId, position, phase});
}

void Reset() { S() = State{}; }

}  // namespace engine::Input
