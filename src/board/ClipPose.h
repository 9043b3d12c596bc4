#pragma once
// The rotation and colour tracks that a clip has for its own object, posed without an animator:
// how the board plays the effects it steps in one loop (appear sparkles, floating words).
#include <algorithm>
#include <span>

#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

struct ClipPose {
  // The keys of the clip's last such tracks (empty: none): the ones that decide the pose.
  std::span<const engine::Keyframe> rotation, color;
  float length = 0;

  static ClipPose Of(const engine::AnimationClip& clip) {
    ClipPose pose;
    pose.length = clip.length;
    for (const engine::AnimationTrack& track : clip.tracks) {
      if (!track.path.empty() || track.keys.empty()) continue;
      if (track.property == engine::AnimatedProperty::Rotation) pose.rotation = track.keys;
      if (track.property == engine::AnimatedProperty::Color) pose.color = track.keys;
    }
    return pose;
  }

  // The pose `time` seconds into the clip (held at its end). Inline: it runs per effect and frame.
  [[gnu::always_inline]] void Apply(float time, engine::Transform& transform,
                                    engine::SpriteRenderer* renderer) const {
    const float t = std::min(time, length);
    if (!rotation.empty()) {
      const float degrees = engine::SampleKeys(rotation.data(), rotation.size(), t).x;
      if (transform.localRotation() != degrees) transform.SetLocalRotation(degrees);
    }
    if (!color.empty() && renderer) {
      const engine::Keyframe k = engine::SampleKeys(color.data(), color.size(), t);
      renderer->color = {k.x, k.y, k.z, k.w};
    }
  }
};
