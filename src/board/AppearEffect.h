#pragma once
// The sparkle shown where a brick appears: it turns and fades by its clip. The board plays every
// sparkle showing in one loop (GameCanvasController::Update) instead of an animator each: the
// clip's rotation and colour tracks on the sparkle itself, from the frame after it is taken, and
// the sparkle goes back to the board's pool when its clip has played.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Animator.h"

class AppearEffect : public engine::Component {
 public:
  std::shared_ptr<const engine::AnimationClip> clip;
};
