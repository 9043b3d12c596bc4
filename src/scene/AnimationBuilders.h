#pragma once
// Small builders for the board's animation clips and animator controllers.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Animator.h"

namespace scene {

engine::AnimationTrack Track(engine::AnimatedProperty property, std::string path,
                             std::vector<engine::Keyframe> keys);
std::shared_ptr<engine::AnimationClip> Clip(std::string name, float length,
                                            std::vector<engine::AnimationTrack> tracks);
// An idle state (showing `idleClip`, or nothing without one) and a state that plays `clip` while
// the board's play flag is on.
std::shared_ptr<engine::AnimatorController> FlagController(
    std::shared_ptr<engine::AnimationClip> clip, std::shared_ptr<engine::AnimationClip> idleClip = nullptr);
// A controller that plays one clip once from the start.
std::shared_ptr<engine::AnimatorController> OneShotController(std::shared_ptr<engine::AnimationClip> clip);

}  // namespace scene
