#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

Keyframe AnimationTrack::Sample(float time) const {
  if (keys.empty()) return {};
  if (time <= keys.front().time) return keys.front();
  if (time >= keys.back().time) return keys.back();
  auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  const float span = b.time - a.time, t = span > 0 ? (time - a.time) / span : 1;
  return {time, Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t), Lerp(a.w, b.w, t)};
}

const AnimationClip* AnimatorController::FindClip(const std::string& name) const {
  for (const auto& c : animationClips)
    if (c && c->name == name) return c.get();
  return nullptr;
}

const AnimatorState* AnimatorController::FindState(const std::string& name) const {
  for (const auto& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

void Animator::SetBool(const std::string& name, bool value) { mParameters[name] = value; }

bool Animator::GetBool(const std::string& name) const {
  if (auto it = mParameters.find(name); it != mParameters.end()) return it->second;
  if (runtimeAnimatorController)
    if (auto it = runtimeAnimatorController->parameters.find(name);
        it != runtimeAnimatorController->parameters.end())
      return it->second;
  return false;
}

const AnimationClip* Animator::CurrentClip() const {
  if (!runtimeAnimatorController) return nullptr;
  const AnimatorState* state = runtimeAnimatorController->FindState(mState);
  return state ? runtimeAnimatorController->FindClip(state->clip) : nullptr;
}

void Animator::Enter(const AnimatorState& state, float normalizedTime) {
  mState = state.name;
  mEntered = true;
  const AnimationClip* clip = CurrentClip();
  mTime = clip ? normalizedTime * clip->length : 0;
  ApplyPose();
}

void Animator::Play(const std::string& state, int, float normalizedTime) {
  const AnimatorState* s = runtimeAnimatorController ? runtimeAnimatorController->FindState(state) : nullptr;
  if (!s) {
    Log::Warn(Cat("animator on ", gameObject().name(), ": no state ", state));
    return;
  }
  Enter(*s, normalizedTime);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
  AnimatorStateInfo info;
  info.name = mState;
  if (const AnimationClip* clip = CurrentClip()) {
    info.length = clip->length;
    info.loop = clip->loop;
    info.normalizedTime = clip->length > 0 ? mTime / clip->length : 1;
  }
  return info;
}

void Animator::Start() {
  if (!mEntered && runtimeAnimatorController)
    if (const AnimatorState* s =
            runtimeAnimatorController->FindState(runtimeAnimatorController->defaultState))
      Enter(*s, 0);
}

void Animator::Update() { Advance(unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime); }

void Animator::Advance(float seconds) {
  if (!runtimeAnimatorController) return;
  if (!mEntered) Start();
  const AnimatorState* state = runtimeAnimatorController->FindState(mState);
  mTime += seconds * speed * (state ? state->speed : 1.f);
  ApplyPose();  // the end pose shows even when the state exits in this step
  RunTransitions();
}

void Animator::RunTransitions() {
  const float normalized = GetCurrentAnimatorStateInfo().normalizedTime;
  for (const AnimatorTransition& t : runtimeAnimatorController->transitions) {
    if (!t.from.empty() && t.from != mState) continue;
    if (t.from.empty() && t.to == mState) continue;
    const bool fires =
        t.parameter.empty() ? !t.from.empty() && normalized >= 1 : GetBool(t.parameter) == t.value;
    if (!fires) continue;
    if (const AnimatorState* to = runtimeAnimatorController->FindState(t.to)) {
      Enter(*to, 0);
      return;  // one transition per frame
    }
  }
}

void Animator::ApplyPose() {
  const AnimationClip* clip = CurrentClip();
  if (!clip) return;
  float t = mTime;
  if (clip->length > 0) t = clip->loop ? std::fmod(mTime, clip->length) : std::min(mTime, clip->length);
  for (const AnimationTrack& track : clip->tracks) {
    GameObject* target = track.path.empty() ? &gameObject() : gameObject().Find(track.path);
    if (!target || track.keys.empty()) continue;
    const Keyframe k = track.Sample(t);
    Transform& tr = target->transform();
    switch (track.property) {
      case AnimatedProperty::Scale:
        tr.SetLocalScale({k.x, k.y, k.z});
        break;
      case AnimatedProperty::Position:
        tr.SetLocalPosition({k.x, k.y, k.z});
        break;
      case AnimatedProperty::Rotation:
        tr.SetLocalRotation(k.x);
        break;
      case AnimatedProperty::Color: {
        const Color c{k.x, k.y, k.z, k.w};
        if (auto* sr = target->GetComponent<SpriteRenderer>()) sr->color = c;
        if (auto* g = target->GetComponent<Graphic>()) g->color = c;
        break;
      }
    }
  }
}

}  // namespace engine
