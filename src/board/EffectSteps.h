#pragma once
// Effects that change every physics step (hit ripples, amount tips). Instead of a scene callback
// each, the active ones are stepped in one loop by the EffectSteps of their parent, which the
// first of them adds there. A ripple's step needs only its renderer and, while it grows, its
// transform: the lists hold those, so that the loops read little besides what they write.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

class EffectSteps;
class MoneyTipController;
class RippleController;

// On its parent's EffectSteps while active.
class SteppedEffect : public engine::Component {
 public:
  enum class Kind { Ripple, Tip };

  explicit SteppedEffect(Kind kind) : mKind(kind) {}
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class EffectSteps;
  Kind mKind;
  bool mListed = false;             // on the list of mSteps
  engine::Ref<EffectSteps> mSteps;  // its parent's, kept for when a pooled effect shows again
  size_t mSlot = 0;                 // a ripple's place in their lists
  size_t mGrowSlot = SIZE_MAX;      // and among those growing
};

class EffectSteps : public engine::Component {
 public:
  // Those of `host`, added on first need.
  static EffectSteps& Of(engine::GameObject& host);
  // The active amount tips, in the order they became active.
  const std::vector<MoneyTipController*>& Tips() const { return mTips; }

  void FixedUpdate() override;

 private:
  friend class SteppedEffect;
  struct Growing {
    RippleController* effect;
    engine::Transform* transform;
  };
  void Add(SteppedEffect& effect, SteppedEffect::Kind kind);
  void Remove(SteppedEffect& effect, SteppedEffect::Kind kind);
  void StopGrowing(SteppedEffect& ripple);
  void DropGrowing(size_t slot);
  void StepRipples();
  void StepTips();

  // The ripples with a renderer, in no particular order, and their renderers at the same places:
  // every step fades each of them.
  std::vector<RippleController*> mRipples;
  std::vector<engine::SpriteRenderer*> mRippleRenderers;
  std::vector<Growing> mGrowing;          // those still growing, in no particular order
  std::vector<RippleController*> mFaded;  // those of this step, until they leave
  std::vector<MoneyTipController*> mTips;
};
