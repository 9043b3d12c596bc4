/*
 * Plays the board's short effects. Ripples and words are reused through the effect pool, so their
 * Begin methods undo what the last showing left behind. A word advances its own clip by Step,
 * without an animator, while the coin gain switches a flag on its animator and clears it by a
 * delayed call.
 */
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
  // The fade of the last showing left the alpha near 0. The scale needs no reset here, as
  // EffectPool::Take sets it.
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
  // The tracks are looked up once and kept across reuses, so a later change of clip would not
  // reach a pose that already has tracks.
  if (mPose.rotation.empty() && mPose.color.empty()) mPose = ClipPose::Of(*clip);
  mTime = 0;
  // Posed at time 0 right away, so that a reused word does not show its last pose until the next
  // step.
  Pose();
  // The old value decides the answer: a word still listed from before must not be listed twice, or
  // it would be stepped twice a frame.
  const bool listed = mListed;
  mListed = true;
  return !listed;
}

float WordEffectController::NormalizedTime() const {
  if (!clip) return 0;
  // A clip without length counts as finished, so the word leaves at its next step instead of
  // dividing by zero.
  return clip->length > 0 ? mTime / clip->length : 1;
}

bool WordEffectController::Step(float seconds) {
  engine::GameObject& object = gameObject();
  if (object.destroyed()) return mListed = false;
  // A word made this frame starts playing with its first Start, as its updates would.
  if (!mStarted || !object.activeInHierarchy()) return true;
  // Tested before the time moves on, so the pose that crosses the limit is still shown. With a 1 s
  // clip, a step from 0.94 to 0.96 is posed, and the following step releases the word.
  if (NormalizedTime() >= END_TIME) {
    removeSelf();
    return mListed = false;
  }
  mTime += seconds;
  Pose();
  return true;
}

void WordEffectController::Pose() { mPose.Apply(mTime, transform(), mRender); }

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
    // The call runs a whole clip length later, so it holds a reference that can be tested, not a
    // bare pointer to an animator that may be gone.
    engine::Ref<engine::Animator> target(animator);
    auto stop = [target] {
      if (target) target->SetBool(GameCanvasController::PLAY_PARAMETER, false);
    };
    StartCoroutine(GameTool::DelayToInvoke(stop, GameTool::GetClipLength(animator, CLIP_NAME)));
  }
  if (mAmountText) mAmountText->text = MoneyTipController::AMOUNT_PREFIX + FloatText(amount);
}
