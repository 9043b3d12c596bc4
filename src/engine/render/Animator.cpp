/*
 * Plays a controller's clips on the animator's object and its children: each update adds scaled
 * time to mTime, samples the current clip's tracks there, writes the values to their targets, then
 * looks for a transition that fires. Resolve turns names into pointers, which hold only while
 * ResolvedFor agrees, so stepping checks that first. Play, Start and a firing transition all
 * change state through Enter, which sets the time and shows the new pose at once.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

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

void Animator::SetBool(const std::string& name, bool value) {
  // A parameter set for the first time takes over from the controller's: resolve again.
  if (mParameters.insert_or_assign(name, value).second) mResolved = nullptr;
}

bool Animator::GetBool(const std::string& name) const { return *ParameterValue(name); }

// The animator's own values come before the controller's start values. The address may be kept:
// map insertion moves no node, so a later SetBool on a known name shows through a transition's
// pointer.
const bool* Animator::ParameterValue(const std::string& name) const {
  static const bool kUnset = false;
  if (auto it = mParameters.find(name); it != mParameters.end()) return &it->second;
  if (runtimeAnimatorController)
    if (auto it = runtimeAnimatorController->parameters.find(name);
        it != runtimeAnimatorController->parameters.end())
      return &it->second;
  return &kUnset;
}

// Leaves mTime alone, so a state found again by name carries on where it was.
void Animator::Resolve() {
  const AnimatorController* c = runtimeAnimatorController.get();
  mResolved = c;
  mTransitions.clear();
  mCurrent = nullptr;
  mClip = nullptr;
  mTracks.clear();
  if (!c) return;
  // An end address reflects both place and size: adding or removing an element changes it,
  // renaming one in place does not.
  mResolvedEnds[0] = c->states.data() + c->states.size();
  mResolvedEnds[1] = c->transitions.data() + c->transitions.size();
  mResolvedEnds[2] = c->animationClips.data() + c->animationClips.size();
  for (const AnimatorTransition& t : c->transitions) {
    const AnimatorState* from = t.from.empty() ? nullptr : c->FindState(t.from);
    const AnimatorState* to = c->FindState(t.to);
    if (!to || (!t.from.empty() && !from)) continue;  // names a state that is not there: never fires
    mTransitions.push_back({from, to, t.parameter.empty() ? nullptr : ParameterValue(t.parameter), t.value});
  }
  // A newly assigned controller may lack this state; then no clip shows, and of the transitions
  // only one from any state can fire.
  mCurrent = c->FindState(mState);
  mClip = mCurrent ? c->FindClip(mCurrent->clip) : nullptr;
  ResolveTracks();
}

const AnimatorState* Animator::CurrentState() {
  if (!ResolvedFor(runtimeAnimatorController.get())) Resolve();
  return mCurrent;
}

const AnimationClip* Animator::UnresolvedClip() const {
  if (!runtimeAnimatorController) return nullptr;
  const AnimatorState* state = runtimeAnimatorController->FindState(mState);
  return state ? runtimeAnimatorController->FindClip(state->clip) : nullptr;
}

void Animator::ResolveTracks() {
  mTracks.assign(mClip ? mClip->tracks.size() : 0, {});
  for (size_t i = 0; i < mTracks.size(); ++i) FindTarget(mClip->tracks[i], mTracks[i]);
}

// Components are looked up only together with the target, so a SpriteRenderer or Graphic added
// later is not noticed until this runs again.
void Animator::FindTarget(const AnimationTrack& track, ResolvedTrack& r) {
  r.target = track.path.empty() ? &gameObject() : gameObject().Find(track.path);
  if (r.target && track.property == AnimatedProperty::Color) {
    r.sprite = r.target->GetComponent<SpriteRenderer>();
    r.graphic = r.target->GetComponent<Graphic>();
  }
}

// Inline, always: every update of every animator runs it.
[[gnu::always_inline]] inline void Animator::ApplyPose() {
  const AnimationClip* clip = mClip;
  if (!clip) return;
  float t = mTime;
  // With length 1 and mTime 2.5, a looping clip is sampled at 0.5 and any other at 1. mTime itself
  // stays 2.5, so completed loops can be counted.
  if (const float length = clip->length; length > 0)
    t = clip->loop ? std::fmod(t, length) : std::min(t, length);
  // Setting a value calls no code that changes the clip or the animator: the lists are read once.
  const AnimationTrack* track = clip->tracks.data();
  const AnimationTrack* const end = track + clip->tracks.size();
  // Both lists are walked by index, so the clip must keep the number of tracks it had in
  // ResolveTracks while it plays.
  for (ResolvedTrack* r = mTracks.data(); track != end; ++track, ++r) {
    GameObject* target = r->target.get();
    if (!target) [[unlikely]] {  // not there yet, or gone: look again
      FindTarget(*track, *r);
      target = r->target.get();
      if (!target) continue;
    }
    // Sampling no keys gives zeros, and a scale of 0 would make the object vanish.
    if (track->keys.empty()) continue;
    const Keyframe k = track->Sample(t);
    // Only a value that differs is set: a held or idle pose touches no transform (and moves no
    // body), while a value changed by other code is still put back.
    Transform& tr = target->transform();
    switch (track->property) {
      case AnimatedProperty::Scale:
        if (const Vec3 s{k.x, k.y, k.z}; tr.localScale() != s) tr.SetLocalScale(s);
        break;
      case AnimatedProperty::Position:
        if (const Vec3 p{k.x, k.y, k.z}; tr.localPosition() != p) tr.SetLocalPosition(p);
        break;
      case AnimatedProperty::Rotation:
        if (tr.localRotation() != k.x) tr.SetLocalRotation(k.x);
        break;
      case AnimatedProperty::Color: {
        const Color c{k.x, k.y, k.z, k.w};
        if (SpriteRenderer* sprite = r->sprite.get()) sprite->color = c;
        if (Graphic* graphic = r->graphic.get()) graphic->color = c;
        break;
      }
    }
  }
}

void Animator::Enter(const AnimatorState& state, float normalizedTime) {
  mState = state.name;
  mEntered = true;
  mCurrent = &state;
  mClip = runtimeAnimatorController->FindClip(state.clip);
  ResolveTracks();
  // Starting at 0.5 in a 2-second clip sets 1 second.
  mTime = mClip ? normalizedTime * mClip->length : 0;
  ApplyPose();
}

void Animator::Play(const std::string& state, int, float normalizedTime) {
  // Enter fills in neither the transitions nor the end addresses; without this the next Advance
  // would resolve everything again.
  if (runtimeAnimatorController) CurrentState();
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
  const AnimationClip* clip = CurrentClip();
  if (clip) {
    info.length = clip->length;
    info.loop = clip->loop;
  }
  info.normalizedTime = NormalizedTimeIn(clip);
  return info;
}

void Animator::Start() {
  if (!mEntered && runtimeAnimatorController) {
    CurrentState();
    if (const AnimatorState* s =
            runtimeAnimatorController->FindState(runtimeAnimatorController->defaultState))
      Enter(*s, 0);
  }
}

void Animator::Update() { Advance(unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime); }

void Animator::Advance(float seconds) {
  const AnimatorController* c = runtimeAnimatorController.get();
  if (!c) return;
  // Covers a controller assigned after Start ran; while its default state cannot be found, each
  // call tries again.
  if (!mEntered) Start();
  if (!ResolvedFor(c)) [[unlikely]]
    Resolve();
  mTime += seconds * speed * (mCurrent ? mCurrent->speed : 1.f);
  ApplyPose();  // the end pose shows even when the state exits in this step
  RunTransitions();
}

void Animator::RunTransitions() {
  if (mTransitions.empty()) return;                  // a one-shot controller has none
  const float normalized = NormalizedTimeIn(mClip);  // resolved by Advance just before
  for (const ResolvedTransition& t : mTransitions) {
    if (t.from ? t.from != mCurrent : t.to == mCurrent) continue;
    // A looping clip passes 1 too, since mTime is not wrapped. A state without a clip stays at 0
    // and never leaves this way, while a clip of length 0 counts as played at once.
    const bool fires = t.parameter ? *t.parameter == t.value : t.from && normalized >= 1;
    if (!fires) continue;
    // Time past the end is dropped: a 1-second clip that reached 1.03 hands over to the next state
    // at 0, not 0.03.
    Enter(*t.to, 0);
    return;  // one transition per frame
  }
}

}  // namespace engine
