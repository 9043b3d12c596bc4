#include "board/EffectSteps.h"

#include <algorithm>

#include "board/EffectControllers.h"
#include "board/EffectPool.h"
#include "board/MoneyTipController.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void SteppedEffect::OnEnable() {
  engine::GameObject* parent = gameObject().parent();
  engine::GameObject& host = parent ? *parent : gameObject();
  EffectSteps* steps = mSteps.get();
  if (!steps || &steps->gameObject() != &host) {
    steps = &EffectSteps::Of(host);
    mSteps = steps;
  }
  steps->Add(*this, mKind);
  mListed = true;
}

void SteppedEffect::OnDisable() {
  if (EffectSteps* steps = mSteps.get(); steps && mListed) steps->Remove(*this, mKind);
  mListed = false;
}

EffectSteps& EffectSteps::Of(engine::GameObject& host) {
  // Nearly every call asks for the same host's: the last answer is kept while it lives.
  thread_local engine::Ref<EffectSteps> last;
  if (EffectSteps* steps = last.get(); steps && &steps->gameObject() == &host) return *steps;
  EffectSteps* steps = host.GetComponent<EffectSteps>();
  if (!steps) steps = &host.AddComponent<EffectSteps>();
  last = steps;
  return *steps;
}

// OnEnable and OnDisable come in pairs: an effect is never added twice.
void EffectSteps::Add(SteppedEffect& effect, SteppedEffect::Kind kind) {
  if (kind == SteppedEffect::Kind::Tip) return mTips.push_back(static_cast<MoneyTipController*>(&effect));
  auto& ripple = static_cast<RippleController&>(effect);
  if (!ripple.renderer()) return;  // nothing to fade: it stays as it is
  ripple.mSlot = mRipples.size();
  mRipples.push_back({&ripple, ripple.renderer(), &ripple.transform(), true});
}

void EffectSteps::Remove(SteppedEffect& effect, SteppedEffect::Kind kind) {
  if (kind == SteppedEffect::Kind::Tip) {
    if (auto at = std::find(mTips.begin(), mTips.end(), &effect); at != mTips.end()) mTips.erase(at);
    return;
  }
  const size_t slot = effect.mSlot;
  if (slot >= mRipples.size() || mRipples[slot].effect != &effect) return;
  // The last one takes its place.
  mRipples[slot] = mRipples.back();
  mRipples[slot].effect->mSlot = slot;
  mRipples.pop_back();
}

void EffectSteps::FixedUpdate() {
  StepRipples();
  StepTips();
}

void EffectSteps::StepRipples() {
  using R = RippleController;
  // Stepping changes no list: one tight pass, then the ripples that faded out leave.
  for (Ripple& r : mRipples) {
    const float alpha = r.renderer->color.a - R::FADE_STEP;
    r.renderer->color = {1, 1, 1, alpha};
    if (r.growing) {
      const engine::Vec3 scale = r.transform->localScale();
      r.growing = scale.x <= R::GROW_LIMIT;
      if (r.growing) r.transform->SetLocalScale({scale.x + R::GROW_STEP, scale.y + R::GROW_STEP, 0});
    }
    if (alpha <= R::GONE_ALPHA) mFaded.push_back(r.effect);
  }
  for (RippleController* faded : mFaded) EffectPool::Release(faded->gameObject());
  mFaded.clear();
}

// By index: a tip that ends leaves the list, and the next one takes its place.
void EffectSteps::StepTips() {
  for (size_t i = 0; i < mTips.size();) {
    MoneyTipController* tip = mTips[i];
    tip->Step();
    if (i < mTips.size() && mTips[i] == tip) ++i;
  }
}
