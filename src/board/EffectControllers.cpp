#include "board/EffectControllers.h"

#include <algorithm>

#include "board/EffectPool.h"
#include "board/GameCanvasController.h"
#include "board/MoneyTipController.h"
#include "common/FloatText.h"
#include "common/GameTool.h"
#include "common/ThemedSprite.h"
#include "engine/core/Scene.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

void RippleController::Awake() { mRenderer = GetComponent<engine::SpriteRenderer>(); }

void RippleController::Begin() {
  if (mRenderer) mRenderer->color = engine::Color::White();
}

void WordEffectController::Awake() { mRender = GetComponent<engine::SpriteRenderer>(); }

void WordEffectController::Start() {
  transform().SetLocalScale({START_SCALE, START_SCALE, 1});
  mStarted = true;
}

bool WordEffectController::Begin() {
  transform().SetLocalScale({START_SCALE, START_SCALE, 1});
  if (!clip) return false;
  if (!mColor && !mRotation)
    for (const engine::AnimationTrack& track : clip->tracks) {
      if (!track.path.empty() || track.keys.empty()) continue;
      if (track.property == engine::AnimatedProperty::Color) mColor = &track;
      if (track.property == engine::AnimatedProperty::Rotation) mRotation = &track;
    }
  mTime = 0;
  Pose();
  const bool listed = mListed;
  mListed = true;
  return !listed;
}

float WordEffectController::NormalizedTime() const {
  if (!clip) return 0;
  return clip->length > 0 ? mTime / clip->length : 1;
}

bool WordEffectController::Step(float seconds) {
  engine::GameObject& object = gameObject();
  if (object.destroyed()) return mListed = false;
  // A word made this frame starts playing with its first Start, as its updates would.
  if (!mStarted || !object.activeInHierarchy()) return true;
  if (NormalizedTime() >= END_TIME) {
    removeSelf();
    return mListed = false;
  }
  mTime += seconds;
  Pose();
  return true;
}

void WordEffectController::Pose() {
  const float t = std::min(mTime, clip->length);
  if (mColor && mRender) {
    const engine::Keyframe k = mColor->Sample(t);
    mRender->color = {k.x, k.y, k.z, k.w};
  }
  if (mRotation) {
    const float degrees = mRotation->Sample(t).x;
    if (transform().localRotation() != degrees) transform().SetLocalRotation(degrees);
  }
}

void WordEffectController::SetWord(const std::string& path) {
  if (mRender) mRender->sprite = ThemedSprite(path);
}

void WordEffectController::removeSelf() { EffectPool::Release(gameObject()); }

void GetCoinAniController::Awake() {
  animator = GetComponent<engine::Animator>();
  if (auto* label = gameObject().Find(AMOUNT_LABEL_NAME)) mAmountText = label->GetComponent<engine::Text>();
  if (animator) animator->SetBool(GameCanvasController::PLAY_PARAMETER, false);
}

void GetCoinAniController::PlayAni(float amount) {
  if (animator) {
    animator->SetBool(GameCanvasController::PLAY_PARAMETER, true);
    engine::Ref<engine::Animator> target(animator);
    auto stop = [target] {
      if (target) target->SetBool(GameCanvasController::PLAY_PARAMETER, false);
    };
    StartCoroutine(GameTool::DelayToInvoke(stop, GameTool::GetClipLength(animator, CLIP_NAME)));
  }
  if (mAmountText) mAmountText->text = MoneyTipController::AMOUNT_PREFIX + FloatText(amount);
}
