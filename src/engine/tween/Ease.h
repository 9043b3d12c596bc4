#pragma once
// Easing functions and keyframe curves for tweens.
#include <vector>

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  OutElastic
};

// Maps progress t in [0, 1] to eased progress (may overshoot for Back and Elastic).
float Evaluate(Ease ease, float t);

// A curve through keyframes with tangents (cubic Hermite between keys), clamped outside them.
class AnimationCurve {
 public:
  struct Key {
    float time, value, inTangent = 0, outTangent = 0;
  };
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Key> keys);
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  float Evaluate(float t) const;
  bool empty() const { return mKeys.empty(); }
  const std::vector<Key>& keys() const { return mKeys; }

 private:
  std::vector<Key> mKeys;
};

}  // namespace engine
