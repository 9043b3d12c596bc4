#pragma once
// Plays named states of a controller. A state shows a clip: property tracks (scale, position,
// rotation, colour) sampled by time, on the animator's object or a child path. Bool parameters
// drive transitions; a transition may also fire when its state's clip has played once.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Graphic;
class SpriteRenderer;

enum class AnimatedProperty { Scale, Position, Rotation, Color };

struct Keyframe {
  float time = 0;
  float x = 0, y = 0, z = 0, w = 0;  // scale/position x y z; rotation x (degrees); colour r g b a
};

struct AnimationTrack {
  AnimatedProperty property = AnimatedProperty::Scale;
  std::string path;            // child path from the animator's object ("" = the object itself)
  std::vector<Keyframe> keys;  // by increasing time; linear in between, held outside

  Keyframe Sample(float time) const;
};

// The value at `time` of n keys by increasing time (linear in between, held outside). Inline,
// always (the link-time optimiser left it out of line in the board's appear loop): sampled for
// every animated value of every frame, often for one of its four values.
[[gnu::always_inline]] inline Keyframe SampleKeys(const Keyframe* k, size_t n, float time) {
  if (n == 0) return {};
  if (time <= k[0].time) return k[0];
  if (time >= k[n - 1].time) return k[n - 1];
  // A clip holds a handful of keys: the first key after `time` by a forward scan.
  size_t next = 1;
  while (next < n - 1 && !(time < k[next].time)) ++next;
  const Keyframe& b = k[next];
  const Keyframe& a = k[next - 1];
  const float span = b.time - a.time, t = span > 0 ? (time - a.time) / span : 1;
  return {time, Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t), Lerp(a.w, b.w, t)};
}

[[gnu::always_inline]] inline Keyframe AnimationTrack::Sample(float time) const {
  return SampleKeys(keys.data(), keys.size(), time);
}

struct AnimationClip {
  std::string name;
  float length = 1;  // seconds
  bool loop = false;
  std::vector<AnimationTrack> tracks;
};

struct AnimatorState {
  std::string name;
  std::string clip;  // name of a clip of the controller; empty: the state shows nothing
  float speed = 1;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state (never into the state already playing)
  std::string to;
  std::string parameter;  // empty: when the from state's clip has played once
  bool value = true;
};

struct AnimatorController {
  std::vector<std::shared_ptr<AnimationClip>> animationClips;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;
  std::map<std::string, bool> parameters;  // declared bool parameters and their start values

  const AnimationClip* FindClip(const std::string& name) const;
  const AnimatorState* FindState(const std::string& name) const;
};

struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0;  // plays past 1: the whole part counts completed loops
  float length = 0;          // of the state's clip, seconds
  bool loop = false;
  bool IsName(const std::string& state) const { return name == state; }
};

class Animator : public Component {
 public:
  std::shared_ptr<AnimatorController> runtimeAnimatorController;
  float speed = 1;
  bool unscaledTime = false;  // plays on real time (while the game is paused)

  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  // Starts a state from `normalizedTime`; an unknown state is logged and ignored. `layer` is
  // accepted for callers that name one; there is a single layer.
  void Play(const std::string& state, int layer = -1, float normalizedTime = 0);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  // The current state's normalized time alone, for a check every frame (no copy of its name).
  float CurrentNormalizedTime() const { return NormalizedTimeIn(CurrentClip()); }

  // Advances by `seconds` of animation time (before speed) and applies the pose.
  void Advance(float seconds);

  void Start() override;
  void Update() override;

 private:
  // The controller's names resolved once: states, transitions and their parameters. Made again
  // when another controller is assigned or the lists of the one in use change size.
  struct ResolvedTransition {
    const AnimatorState* from;  // null: from any state
    const AnimatorState* to;
    const bool* parameter;  // null: when the from state's clip has played once
    bool value;
  };
  // A track's target object and what its colour track paints, found when the state is entered.
  struct ResolvedTrack {
    Ref<GameObject> target;
    Ref<SpriteRenderer> sprite;
    Ref<Graphic> graphic;
  };

  void Resolve();
  // Whether the names were resolved for this controller and its lists are where they were then
  // (a list that grew, shrank or moved is resolved again).
  bool ResolvedFor(const AnimatorController* c) const {
    return c && mResolved == c && mResolvedEnds[0] == c->states.data() + c->states.size() &&
           mResolvedEnds[1] == c->transitions.data() + c->transitions.size() &&
           mResolvedEnds[2] == c->animationClips.data() + c->animationClips.size();
  }
  const bool* ParameterValue(const std::string& name) const;
  void Enter(const AnimatorState& state, float normalizedTime);
  void ResolveTracks();
  void FindTarget(const AnimationTrack& track, ResolvedTrack& resolved);
  void ApplyPose();
  void RunTransitions();
  const AnimatorState* CurrentState();
  const AnimationClip* CurrentClip() const {
    return ResolvedFor(runtimeAnimatorController.get()) ? mClip : UnresolvedClip();
  }
  const AnimationClip* UnresolvedClip() const;
  float NormalizedTimeIn(const AnimationClip* clip) const {
    if (!clip) return 0;
    return clip->length > 0 ? mTime / clip->length : 1;
  }

  // What every update reads comes first, next to the public fields.
  float mTime = 0;  // seconds in the current state
  bool mEntered = false;

  const AnimatorController* mResolved = nullptr;
  const void* mResolvedEnds[3] = {};  // states, transitions, clips
  std::vector<ResolvedTransition> mTransitions;
  const AnimatorState* mCurrent = nullptr;
  const AnimationClip* mClip = nullptr;
  std::vector<ResolvedTrack> mTracks;  // one per track of mClip

  std::map<std::string, bool> mParameters;
  std::string mState;
};

}  // namespace engine
