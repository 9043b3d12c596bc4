#pragma once
// Builders for the common tweens. Each returns the tween for further settings:
//   engine::LocalMoveTo(coin, {0, 500, 0}, 0.4f).SetEase(engine::Ease::InBack).OnComplete(...);
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

Tween& MoveTo(GameObject& target, Vec3 world, float duration);
Tween& LocalMoveTo(GameObject& target, Vec3 local, float duration);
Tween& LocalMoveXTo(GameObject& target, float x, float duration);
Tween& LocalMoveYTo(GameObject& target, float y, float duration);
Tween& ScaleTo(GameObject& target, Vec3 scale, float duration);
Tween& ScaleTo(GameObject& target, float scale, float duration);
Tween& RotateTo(GameObject& target, float degrees, float duration);
// Any float, Vec3 or Color of target (fades, fills, colours are built on these).
Tween& FloatTo(const Object& target, std::function<float()> get, std::function<void(float)> set, float to,
               float duration);
Tween& ColorTo(const Object& target, std::function<Color()> get, std::function<void(Color)> set, Color to,
               float duration);
// A one-shot timer; real time by default.
Tween& DelayedCall(float delay, std::function<void()> action, bool unscaledTime = true);
Sequence& NewSequence();
void KillTweens(GameObject& target, bool complete = false);

}  // namespace engine
