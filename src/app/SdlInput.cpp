/*
 * Translates SDL pointer, touch and key events into calls on the engine's input. Positions pass
 * through ScreenMapping, which turns SDL's top-left origin into output pixels counted from the
 * bottom.
 */
#include "app/SdlInput.h"

#include <SDL.h>

#include "engine/input/Input.h"

namespace app {

// Window points and output pixels differ on high-density displays. With a 540x960 window and
// 1080x1920 output, (100, 200) becomes (200, 1520). An empty window size falls back to a scale of
// 1 and avoids dividing by zero.
engine::Vec2 ScreenMapping::FromWindow(float x, float y) const {
  const float sx = windowSize.x > 0 ? outputSize.x / windowSize.x : 1;
  const float sy = windowSize.y > 0 ? outputSize.y / windowSize.y : 1;
  return {x * sx, outputSize.y - y * sy};
}

engine::Vec2 ScreenMapping::FromNormalised(float x, float y) const {
  return {x * outputSize.x, (1 - y) * outputSize.y};
}

void FeedSdlEvent(const SDL_Event& e, const ScreenMapping& screen) {
  using engine::Input::FeedPointerDown;
  switch (e.type) {
    case SDL_MOUSEMOTION:
      // SDL also reports touches as mouse events; those are dropped here and below, or a touch
      // would count twice.
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        engine::Input::FeedPointerMove(
            screen.FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      // SDL numbers left, middle, right as 1, 2, 3; the engine gets 0 for left, 1 for right and 2
      // for the rest.
      const int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
      const engine::Vec2 p =
          screen.FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      if (e.type == SDL_MOUSEBUTTONDOWN)
        engine::Input::FeedPointerDown(p, button);
      else
        engine::Input::FeedPointerUp(p, button);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const auto phase = e.type == SDL_FINGERDOWN ? engine::TouchPhase::Began
                         : e.type == SDL_FINGERUP ? engine::TouchPhase::Ended
                                                  : engine::TouchPhase::Moved;
      engine::Input::FeedTouch(static_cast<int>(e.tfinger.fingerId),
                               screen.FromNormalised(e.tfinger.x, e.tfinger.y), phase);
      break;
    }
    case SDL_KEYDOWN:
      // Held keys repeat in SDL; only the first press is passed on.
      if (!e.key.repeat) engine::Input::FeedKeyDown(e.key.keysym.sym);
      break;
    default:
      break;
  }
}

}  // namespace app
