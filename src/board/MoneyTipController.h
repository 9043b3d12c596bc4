#pragma once
// The floating amount tip: rises 80 units from where it appeared while its label grows, then
// disappears half a second later (back to the board's effect pool). While it rises, later amounts
// for the same spot join it, so that a ball resting on a brick shows one growing sum instead of a
// stack of overlapping tips.
#include <string>
#include <string_view>
#include <vector>

#include "board/EffectSteps.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class MoneyTipController : public SteppedEffect {
 public:
  static constexpr const char* LABEL_NAME = "Amount";
  static constexpr const char* AMOUNT_PREFIX = "+";
  static constexpr float RISE = 80;
  static constexpr float RISE_SPEED = 120;  // units per second
  static constexpr float START_SCALE = 0.7f;
  static constexpr float SCALE_STEP = 0.01f;
  static constexpr float REMOVE_DELAY = 0.5f;
  static constexpr float LARGEST_SCALE = 1.05f;  // the label's scale at the top of its rise

  engine::Vec2 mOriginalPos;
  bool mRemoving = false;

 private:
  // What each step reads, beside the two above.
  int mRemoveSteps = 0;                          // physics steps since the rise ended
  engine::Transform* mLabelTransform = nullptr;  // the label's, while it lives

 public:
  MoneyTipController() : SteppedEffect(Kind::Tip) {}
  void Awake() override;
  void Start() override;
  // One physics step (by its parent's EffectSteps).
  void Step();
  // Starts the rise from where the tip stands now (a tip taken again from the pool too).
  void Begin();

  void SetAmount(float amount, std::string_view pre);
  // Whether an amount shown from this template at this board point joins this tip.
  bool Joins(std::string_view templatePath, engine::Vec2 at) const {
    // The spot rules out nearly every tip: it goes first.
    return mShownAt == at && !mRemoving && !mTemplatePath.empty() && mTemplatePath == templatePath;
  }
  void SetShownFrom(std::string_view templatePath, engine::Vec2 at);
  // Adds to the amount shown.
  void JoinAmount(float amount) { SetAmount(mAmount + amount, mPre); }
  // Moves the tip left as far as needed for its amount, fully grown, to end inside x = halfWidth.
  void KeepInside(float halfWidth);
  // Whether the two amounts, fully grown where the tips stand now, would overlap.
  bool Overlaps(const MoneyTipController& other) const;
  // The last of `tips`, other than this one and not fading out, that this one would overlap.
  const MoneyTipController* LastOverlapped(const std::vector<MoneyTipController*>& tips) const;
  // Restarts the rise just above `other`.
  void StartAbove(const MoneyTipController& other);
  void SetAmountColor(engine::Color color);
  void SetAmountSize(int size);
  int GetAmountSize() const;
  void SetAmountScale(engine::Vec2 scale);
  engine::Vec2 GetAmountScale() const;
  // The label's text as shown.
  std::string GetAmountText() const;

 private:
  // The fully grown amount's box, in the tip's parent's units.
  struct Box {
    float left, right, bottom, top;
    bool Overlaps(const Box& other) const;
  };
  Box GrownBox() const;
  engine::Vec2 GrownSpan() const;  // the box's bottom and top only
  // The label's preferred width.
  static float AmountWidth(const engine::Text& label);
  void MeasureLabelSpan();
  engine::Text* Label() const { return mLabel.get(); }
  engine::Ref<engine::Text> mLabel;
  engine::Ref<engine::RectTransform> mLabelRect;
  // The label's middle above the tip and half its grown height: they change only with the size.
  engine::Vec2 mLabelSpan;
  float mAmount = 0;
  std::string mPre, mTemplatePath;
  engine::Vec2 mShownAt;
};
