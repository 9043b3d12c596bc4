#pragma once
// The short effects of the board: the hit ripple, the floating word and the coin-gain animation.
#include <memory>
#include <string>

#include "board/ClipPose.h"
#include "board/EffectSteps.h"
#include "engine/core/Component.h"

namespace engine {
class Animator;
struct AnimationClip;
class SpriteRenderer;
class Text;
}  // namespace engine

// Grows and fades out every physics step (stepped by its parent's EffectSteps), then goes back to
// the board's effect pool.
class RippleController : public SteppedEffect {
 public:
  static constexpr float FADE_STEP = 0.008f;
  static constexpr float GROW_STEP = 5;
  static constexpr float GROW_LIMIT = 230;
  static constexpr float GONE_ALPHA = 0.000001f;

  RippleController() : SteppedEffect(Kind::Ripple) {}
  void Awake() override;
  // Fully visible again (a ripple taken again from the pool).
  void Begin();
  engine::SpriteRenderer* renderer() const { return mRenderer; }

 private:
  engine::SpriteRenderer* mRenderer = nullptr;
};

// A word picture that plays its clip once (colour and rotation on the word itself) and goes back
// to the board's effect pool near the end. The board steps every word showing in one loop.
class WordEffectController : public engine::Component {
 public:
  static constexpr float START_SCALE = 0.6f;
  static constexpr float END_TIME = 0.95f;

  engine::SpriteRenderer* mRender = nullptr;
  std::shared_ptr<const engine::AnimationClip> clip;

  WordEffectController() : mMadeOrder(++sMade) {}
  void Awake() override;
  void Start() override;
  // Plays from the start (a word taken again from the pool); false when it is already listed
  // with the board.
  bool Begin();
  // One frame: from the first frame it would have been updated in, until it goes back to the pool
  // (false: it has left, or was destroyed). Waits while its object is inactive.
  bool Step(float seconds);
  float NormalizedTime() const;
  // Words made earlier step first.
  unsigned long long madeOrder() const { return mMadeOrder; }
  void SetWord(const std::string& path);
  void removeSelf();

 private:
  void Pose();

  static inline unsigned long long sMade = 0;
  unsigned long long mMadeOrder;
  ClipPose mPose;
  float mTime = 0;  // into its clip
  bool mStarted = false;
  bool mListed = false;
};

// The board's large coin-gain animation: a permanent object, toggled by its play flag.
class GetCoinAniController : public engine::Component {
 public:
  static constexpr const char* AMOUNT_LABEL_NAME = "Amount";
  static constexpr const char* CLIP_NAME = "get_coin";

  engine::Animator* animator = nullptr;
  engine::Text* mAmountText = nullptr;

  void Awake() override;
  void PlayAni(float amount);
};
