/*
 * Assembles animation data in code: tracks go into a clip, and clips go into a controller that an
 * Animator can run. Track and Clip only move their arguments into place, while the two controller
 * builders also decide the states and how they change. State entries refer to clips by name, so
 * each clip used must also be listed in animationClips.
 */
#include "scene/AnimationBuilders.h"

#include <utility>

#include "board/GameCanvasController.h"

namespace scene {

using Canvas = GameCanvasController;

engine::AnimationTrack Track(engine::AnimatedProperty property, std::string path,
                             std::vector<engine::Keyframe> keys) {
  engine::AnimationTrack track;
  track.property = property;
  track.path = std::move(path);
  track.keys = std::move(keys);
  return track;
}

std::shared_ptr<engine::AnimationClip> Clip(std::string name, float length,
                                            std::vector<engine::AnimationTrack> tracks) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = std::move(name);
  clip->length = length;
  clip->tracks = std::move(tracks);
  return clip;
}

std::shared_ptr<engine::AnimatorController> FlagController(std::shared_ptr<engine::AnimationClip> clip,
                                                           std::shared_ptr<engine::AnimationClip> idleClip) {
  auto controller = std::make_shared<engine::AnimatorController>();
  // Without an idle clip the idle state has an empty clip name, and the null pointer is kept out
  // of animationClips below.
  controller->states = {{"idle", idleClip ? idleClip->name : "", 1}, {"play", clip->name, 1}};
  controller->animationClips = {clip};
  if (idleClip) controller->animationClips.push_back(idleClip);
  controller->defaultState = "idle";
  controller->parameters[Canvas::PLAY_PARAMETER] = false;
  // The two transitions test the same parameter for opposite values, so setting it starts the clip
  // and clearing it leads back to idle. It begins false, in line with the default state.
  controller->transitions = {{"idle", "play", Canvas::PLAY_PARAMETER, true},
                             {"play", "idle", Canvas::PLAY_PARAMETER, false}};
  return controller;
}

std::shared_ptr<engine::AnimatorController> OneShotController(std::shared_ptr<engine::AnimationClip> clip) {
  auto controller = std::make_shared<engine::AnimatorController>();
  // The single state has no transitions, so the controller stays in it after the clip has run. The
  // state is called "play" whatever the clip's name.
  controller->states = {{"play", clip->name, 1}};
  controller->animationClips = {clip};
  controller->defaultState = "play";
  return controller;
}

}  // namespace scene
