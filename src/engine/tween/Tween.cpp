/*
 * Runs tweens from a manager that adds each frame's delta to their elapsed time. Goto turns that
 * time into loop progress, eases it and hands it to Apply, then completes the tween after its last
 * loop. A sequence is itself a tween whose Apply moves its nested tweens along its own timeline,
 * so the manager skips those. Killed and completed tweens ignore further moves and are dropped at
 * the end of a step.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
  mEase = ease;
  // A curve takes precedence over the enum in Goto, so an old one has to be emptied here.
  mCurve = {};
  return *this;
}
Tween& Tween::SetEase(AnimationCurve curve) {
  mCurve = std::move(curve);
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  mDelay = std::max(0.f, seconds);
  return *this;
}
Tween& Tween::SetUpdate(bool unscaledTime) {
  mUnscaled = unscaledTime;
  return *this;
}
Tween& Tween::SetRelative(bool relative) {
  mRelative = relative;
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  mLoops = loops == 0 ? 1 : loops;
  mLoopType = type;
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> action) {
  mOnComplete = std::move(action);
  return *this;
}
Tween& Tween::SetTarget(const Object& target) {
  mTarget = target.lifeToken();
  return *this;
}

float Tween::FullDuration() const { return mDelay + mDuration * std::max(1, mLoops); }

void Tween::Kill(bool complete) {
  if (mKilled || mCompleted) return;
  // The extra second puts a finite tween past its end whatever the rounding. An endless one never
  // counts as done in Goto, so its completion is called separately below.
  if (complete && TargetAlive()) Goto(FullDuration() + (mLoops < 0 ? 0 : 1));
  if (complete && mLoops < 0) Complete();
  mKilled = true;
}

void Tween::Complete() {
  if (mCompleted) return;
  mCompleted = true;
  if (mOnComplete) {
    auto action = mOnComplete;  // the callback may kill or replace this tween
    action();
  }
}

void Tween::Goto(float elapsed) {
  if (mCompleted || mKilled) return;
  mElapsed = elapsed;
  float local = elapsed - mDelay;
  // Returning before OnStart means the start value is read when the delay ends, not when the tween
  // is built.
  if (local < 0) return;
  if (!mStarted) {
    mStarted = true;
    OnStart();
  }
  const bool finite = mLoops > 0;
  bool done = false;
  float p;
  if (mDuration <= 0) {
    p = 1;
    done = finite;
  } else {
    const float cycles = local / mDuration;
    if (finite && cycles >= mLoops) {
      done = true;
      local = mDuration * mLoops;
    }
    // With delay 0.5, duration 2 and elapsed 3, local is 2.5: cycle 1, p = 0.25, which Yoyo turns
    // into 0.75.
    int cycle = static_cast<int>(std::floor(local / mDuration));
    p = local / mDuration - cycle;
    // At the exact end the division gives the start of a loop that does not exist, so the last
    // loop at full progress is used instead.
    if (done) {
      cycle = mLoops - 1;
      p = 1;
    }
    if (mLoopType == LoopType::Yoyo && cycle % 2 == 1) p = 1 - p;
  }
  const float eased = mCurve.empty() ? Evaluate(mEase, p) : mCurve.Evaluate(p);
  Apply(eased);
  if (done) Complete();
}

Sequence& Sequence::Place(float at, Tween& tween) {
  // The sequence shares ownership, because the manager drops nested tweens at its next step. The
  // full duration is read now, so delay and loops must be set before the tween is placed.
  auto shared = tween.shared_from_this();
  shared->mNested = true;
  mItems.push_back({at, shared, {}});
  mDuration = std::max(mDuration, at + shared->FullDuration());
  return *this;
}

Sequence& Sequence::Append(Tween& tween) {
  mLastStart = mDuration;
  return Place(mDuration, tween);
}
Sequence& Sequence::Join(Tween& tween) { return Place(mLastStart, tween); }
Sequence& Sequence::Insert(float atSeconds, Tween& tween) { return Place(atSeconds, tween); }
Sequence& Sequence::AppendInterval(float seconds) {
  mDuration += std::max(0.f, seconds);
  return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> action) {
  return InsertCallback(mDuration, std::move(action));
}
Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> action) {
  mItems.push_back({atSeconds, nullptr, std::move(action)});
  mDuration = std::max(mDuration, atSeconds);
  return *this;
}

void Sequence::Apply(float progress) {
  const float t = progress * duration();
  for (size_t i = 0; i < mItems.size(); ++i) {
    Item& item = mItems[i];
    // At progress 1 every item runs, even if rounding leaves t just short of its start.
    if (t < item.at && progress < 1) continue;
    if (item.tween) {
      if (item.tween->TargetAlive())
        item.tween->Goto(t - item.at);
      else
        item.tween->mKilled = true;
    } else if (!item.fired) {
      item.fired = true;
      // Copied first, since a callback that adds items can reallocate mItems.
      auto action = item.callback;
      action();
    }
  }
}

void TweenManager::Step(float scaledDelta, float unscaledDelta) {
  // Tweens started by callbacks during this loop wait for the next step.
  const size_t n = mTweens.size();
  for (size_t i = 0; i < n; ++i) {
    auto t = mTweens[i];  // keep alive while it runs its callbacks
    if (t->mNested || !t->IsActive()) continue;
    if (!t->TargetAlive()) {
      t->mKilled = true;
      continue;
    }
    t->Goto(t->mElapsed + (t->mUnscaled ? unscaledDelta : scaledDelta));
  }
  std::erase_if(mTweens, [](const std::shared_ptr<Tween>& t) { return t->mNested || !t->IsActive(); });
}

void TweenManager::KillAll(const Object& target, bool complete) {
  // Index loop over the tweens present now: a completion may start new ones.
  const size_t n = mTweens.size();
  for (size_t i = 0; i < n; ++i) {
    auto t = mTweens[i];  // keep alive while it runs its callbacks
    if (t->mTarget == target.lifeToken()) t->Kill(complete);
  }
}

size_t TweenManager::activeCount() const {
  return std::count_if(mTweens.begin(), mTweens.end(), [](auto& t) { return !t->mNested && t->IsActive(); });
}

}  // namespace engine
