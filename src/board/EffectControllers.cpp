#include "board/EffectControllers.h"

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

void WordEffectController::Awake() {
  mRender = GetComponent<engine::SpriteRenderer>();
  mAnimator = GetComponent<engine::Animator>();
}

void WordEffectController::Start() { transform().SetLocalScale({START_SCALE, START_SCALE, 1}); }

void WordEffectController::Begin() {
  Start();
  if (mAnimator && mAnimator->runtimeAnimatorController)
    mAnimator->Play(mAnimator->runtimeAnimatorController->defaultState, -1, 0);
}

void WordEffectController::Update() {
  if (mAnimator && mAnimator->CurrentNormalizedTime() >= END_TIME) removeSelf();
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
