#pragma once
// Tweens: values driven over time with easing, delays, loops, sequences and completion callbacks.
// A tween dies with its target; it runs on scaled game time unless SetUpdate(true) puts it on real
// time.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class TweenManager;

enum class LoopType { Restart, Yoyo };

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;

  Tween& SetEase(Ease ease);
  Tween& SetEase(AnimationCurve curve);
  Tween& SetDelay(float seconds);
  // true: real time (runs while the game is paused).
  Tween& SetUpdate(bool unscaledTime);
  // The end value is taken relative to the start value.
  Tween& SetRelative(bool relative = true);
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: for ever
  Tween& OnComplete(std::function<void()> action);
  // Ties the tween's life to an object (set by the builders from their target).
  Tween& SetTarget(const Object& target);

  // Stops the tween; with complete, it jumps to its end value and calls its completion first.
  void Kill(bool complete = false);
  bool IsActive() const { return !mKilled && !mCompleted; }
  bool IsComplete() const { return mCompleted; }
  float duration() const { return mDuration; }
  float delay() const { return mDelay; }
  bool unscaled() const { return mUnscaled; }
  bool relative() const { return mRelative; }
  // Delay plus all loops (infinite loops count once).
  float FullDuration() const;
  bool TargetAlive() const { return mTarget.empty() || mTarget.alive(); }

 protected:
  explicit Tween(float duration) : mDuration(duration) {}
  virtual void OnStart() {}
  virtual void Apply(float easedProgress) = 0;

 private:
  friend class TweenManager;
  friend class Sequence;
  // Moves to `elapsed` seconds since the tween was started (delay included).
  void Goto(float elapsed);
  void Complete();

  float mDuration;
  float mDelay = 0;
  float mElapsed = 0;
  int mLoops = 1;
  LoopType mLoopType = LoopType::Restart;
  Ease mEase = Ease::OutQuad;
  AnimationCurve mCurve;
  bool mUnscaled = false;
  bool mRelative = false;
  bool mStarted = false;
  bool mCompleted = false;
  bool mKilled = false;
  bool mNested = false;  // owned by a sequence
  LifeToken mTarget;     // empty: no target
  std::function<void()> mOnComplete;
};

// A tween between two values of T (float, Vec3, Color) read and written through functions.
template <class T>
class ValueTween : public Tween {
 public:
  ValueTween(std::function<T()> get, std::function<void(T)> set, T to, float duration)
      : Tween(duration), mGet(std::move(get)), mSet(std::move(set)), mTo(to) {}

 protected:
  void OnStart() override {
    mFrom = mGet();
    if (relative()) mTo = mFrom + mTo;
  }
  void Apply(float p) override { mSet(Lerp(mFrom, mTo, p)); }

 private:
  std::function<T()> mGet;
  std::function<void(T)> mSet;
  T mFrom{}, mTo;
};

// Tweens and callbacks placed on one timeline.
class Sequence : public Tween {
 public:
  Sequence() : Tween(0) { SetEase(Ease::Linear); }
  Sequence& Append(Tween& tween);
  Sequence& Join(Tween& tween);  // starts with the previously appended one
  Sequence& Insert(float atSeconds, Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> action);
  Sequence& InsertCallback(float atSeconds, std::function<void()> action);

 protected:
  void Apply(float easedProgress) override;

 private:
  struct Item {
    float at;
    std::shared_ptr<Tween> tween;
    std::function<void()> callback;
    bool fired = false;
  };
  Sequence& Place(float at, Tween& tween);
  std::vector<Item> mItems;
  float mLastStart = 0;
};

class TweenManager {
 public:
  template <class T, class... Args>
  T& Make(Args&&... args) {
    auto t = std::make_shared<T>(std::forward<Args>(args)...);
    mTweens.push_back(t);
    return *t;
  }
  void Update(float scaledDelta, float unscaledDelta) {
    if (!mTweens.empty()) Step(scaledDelta, unscaledDelta);
  }
  // Kills every tween tied to target.
  void KillAll(const Object& target, bool complete = false);
  size_t activeCount() const;

 private:
  void Step(float scaledDelta, float unscaledDelta);
  std::vector<std::shared_ptr<Tween>> mTweens;
};

}  // namespace engine
