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
  mRipples.push_back(&ripple);
  mRippleRenderers.push_back(ripple.renderer());
  ripple.mGrowSlot = mGrowing.size();
  mGrowing.push_back({&ripple, &ripple.transform()});
}

void EffectSteps::Remove(SteppedEffect& effect, SteppedEffect::Kind kind) {
  if (kind == SteppedEffect::Kind::Tip) {
    if (auto at = std::find(mTips.begin(), mTips.end(), &effect); at != mTips.end()) mTips.erase(at);
    return;
  }
  const size_t slot = effect.mSlot;
  if (slot >= mRipples.size() || mRipples[slot] != &effect) return;
  // The last one takes its place.
  mRipples[slot] = mRipples.back();
  mRippleRenderers[slot] = mRippleRenderers.back();
  mRipples[slot]->mSlot = slot;
  mRipples.pop_back();
  mRippleRenderers.pop_back();
  StopGrowing(effect);
}

void EffectSteps::StopGrowing(SteppedEffect& ripple) {
  const size_t slot = ripple.mGrowSlot;
  if (slot < mGrowing.size() && mGrowing[slot].effect == &ripple) DropGrowing(slot);
}

void EffectSteps::DropGrowing(size_t slot) {
  mGrowing[slot].effect->mGrowSlot = SIZE_MAX;
  // The last one takes its place.
  mGrowing[slot] = mGrowing.back();
  mGrowing[slot].effect->mGrowSlot = slot;
  mGrowing.pop_back();
}

void EffectSteps::FixedUpdate() {
  StepRipples();
  StepTips();
}

void EffectSteps::StepRipples() {
  using R = RippleController;
  // By index: one that has grown enough leaves the list, and the last one takes its place.
  const Growing* growing = mGrowing.data();
  for (size_t i = 0, count = mGrowing.size(); i < count;) {
    engine::Transform& transform = *growing[i].transform;
    const engine::Vec3 scale = transform.localScale();
    if (scale.x <= R::GROW_LIMIT) {
      transform.SetLocalScale({scale.x + R::GROW_STEP, scale.y + R::GROW_STEP, 0});
      ++i;
    } else {
      DropGrowing(i);
      --count;
    }
  }
  // Fading changes no list: one tight pass, then the ripples that faded out leave.
  engine::SpriteRenderer* const* renderers = mRippleRenderers.data();
  const size_t count = mRippleRenderers.size();
  for (size_t i = 0; i < count; ++i) {
    engine::SpriteRenderer& renderer = *renderers[i];
    const float alpha = renderer.color.a - R::FADE_STEP;
    renderer.color = {1, 1, 1, alpha};
    if (alpha <= R::GONE_ALPHA) mFaded.push_back(mRipples[i]);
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
