/*
 * Moves, sizes and places a floating amount. Begin records the starting point, then Step raises
 * the tip and enlarges its label until the rise is done, waits, and releases the object to
 * EffectPool. The placement methods compare boxes computed for the fully grown label, not for its
 * present scale, so tips that are clear of each other when placed do not grow into one another.
 * Those boxes depend on the text and font size, so both must be set before a tip is placed.
 */
#include "board/MoneyTipController.h"

#include <algorithm>
#include <array>

#include "board/EffectPool.h"
#include "common/FloatText.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void MoneyTipController::Awake() {
  if (auto* label = gameObject().Find(LABEL_NAME)) {
    mLabel = label->GetComponent<engine::Text>();
    mLabelRect = label->GetComponent<engine::RectTransform>();
    mLabelTransform = &label->transform();
  }
  MeasureLabelSpan();
}

void MoneyTipController::Start() { Begin(); }

// Resets what an earlier use left behind. The tip must already stand at its starting point,
// because the end of the rise is measured from here.
void MoneyTipController::Begin() {
  mOriginalPos = transform().localPosition().xy();
  mRemoving = false;
  mRemoveSteps = 0;
  SetAmountScale({START_SCALE, START_SCALE});
}

void MoneyTipController::Step() {
  if (mRemoving) {
    ++mRemoveSteps;
    // At a physics step of 0.02 s the tip goes on the 25th step after the rise. The small
    // tolerance keeps rounding in the product from costing one more step.
    if (static_cast<float>(mRemoveSteps) * engine::Time::fixedDeltaTime >= REMOVE_DELAY - 1e-4f)
      EffectPool::Release(gameObject());
    return;
  }
  engine::Transform& tip = gameObject().transform();
  const engine::Vec3 at = tip.localPosition();
  if (at.y > mOriginalPos.y + RISE) {
    mRemoving = true;
    return;
  }
  tip.SetLocalPosition({at.x, at.y + engine::Time::fixedDeltaTime * RISE_SPEED, 0});
  // mLabelTransform is a plain pointer, valid only while the label lives; mLabel tells whether it
  // does.
  if (mLabel) {
    engine::Transform& grown = *mLabelTransform;
    const engine::Vec3 scale = grown.localScale();
    // Growth is per step, not per second. With 0.02 s steps the tip climbs 2.4 units a step,
    // passes 80 after 34 steps and reaches 0.7 + 0.34 = 1.04, within LARGEST_SCALE. Another step
    // length or rise speed needs that constant checked again.
    grown.SetLocalScale({scale.x + SCALE_STEP, scale.y + SCALE_STEP, 0});
  }
}

void MoneyTipController::SetAmount(float amount, std::string_view pre) {
  // Kept even without a label, since JoinAmount adds to this number and not to the text.
  mAmount = amount;
  if (pre != mPre) mPre = pre;  // a joined amount keeps its prefix
  auto* label = Label();
  if (!label) return;
  // "+", the prefix and the amount put together here, and written to the label at once.
  constexpr size_t kSign = std::char_traits<char>::length(AMOUNT_PREFIX);
  constexpr size_t kShortPre = 16;
  char text[kSign + kShortPre + kFloatTextMax];
  std::string& shown = label->text;
  shown.clear();
  char* at = std::copy_n(AMOUNT_PREFIX, kSign, text);
  if (mPre.size() <= kShortPre) {
    at = std::copy(mPre.begin(), mPre.end(), at);
  } else {
    // A prefix over 16 characters would not fit the buffer, so the sign and prefix go straight to
    // the label and the buffer is reused for the number alone.
    shown.append(text, at - text).append(mPre);
    at = text;
  }
  shown.append(text, WriteFloatText(at, amount) - text);
}

// With the label at x 0, its left edge at -50 and a width of 120, the grown text ends (-50 + 120)
// * 1.05 = 73.5 right of the tip. A tip at 500 then moves to 466.5 for a half width of 540. The
// left side is not limited.
void MoneyTipController::KeepInside(float halfWidth) {
  auto* label = Label();
  auto* rt = mLabelRect.get();
  if (!label || !rt) return;
  // The text starts at the label's left edge and grows about the label's centre.
  const float right =
      label->transform().localPosition().x + (rt->rect().xMin() + AmountWidth(*label)) * LARGEST_SCALE;
  engine::Vec3 at = transform().localPosition();
  if (at.x + right <= halfWidth) return;
  at.x = halfWidth - right;
  transform().SetLocalPosition(at);
}

engine::Vec2 MoneyTipController::GrownSpan() const {
  const float y = gameObject().transform().localPosition().y;
  if (!mLabelRect) return {y, y};
  const float middle = y + mLabelSpan.x;
  return {middle - mLabelSpan.y, middle + mLabelSpan.y};
}

// Stores the label's height above the tip in x and half its grown height in y, taking the font
// size as the text height: size 40 gives 40 * 1.05 / 2 = 21.
void MoneyTipController::MeasureLabelSpan() {
  const engine::Text* label = Label();
  mLabelSpan = label ? engine::Vec2{label->transform().localPosition().y,
                                    static_cast<float>(label->fontSize) * LARGEST_SCALE / 2}
                     : engine::Vec2{};
}

float MoneyTipController::AmountWidth(const engine::Text& label) {
  // Tips show few distinct amounts, and a joined one a new text each time: the widths measured
  // are kept by text and size for all tips, where the label keeps only its last one.
  struct Measured {
    std::string text;
    int size = -1;
    float width = 0;
  };
  thread_local std::array<Measured, 16> measured;
  // Amounts differ most in their length and last digits.
  const std::string& text = label.text;
  const size_t n = text.size();
  // Texts under two characters have no last pair to read, so their length alone picks the slot.
  const size_t slot =
      n < 2 ? n
            : n * 7 + static_cast<unsigned char>(text[n - 1]) * 3 + static_cast<unsigned char>(text[n - 2]);
  // Two texts may share a slot; the full comparison below then measures again and overwrites, so a
  // clash costs time but never gives a wrong text's width.
  Measured& m = measured[slot % measured.size()];
  if (m.size != label.fontSize || m.text != text) m = {text, label.fontSize, label.preferredWidth()};
  return m.width;
}

MoneyTipController::Box MoneyTipController::GrownBox() const {
  const engine::Vec3 at = transform().localPosition();
  const engine::Vec2 span = GrownSpan();
  const engine::Text* label = Label();
  const engine::RectTransform* rt = mLabelRect.get();
  if (!label || !rt) return {at.x, at.x, span.x, span.y};
  const float x = at.x + label->transform().localPosition().x + rt->rect().xMin() * LARGEST_SCALE;
  return {x, x + AmountWidth(*label) * LARGEST_SCALE, span.x, span.y};
}

bool MoneyTipController::Box::Overlaps(const Box& o) const {
  // Strict comparisons: boxes that merely touch do not overlap, which lets StartAbove set one
  // directly on another.
  return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
}

bool MoneyTipController::Overlaps(const MoneyTipController& other) const {
  return GrownBox().Overlaps(other.GrownBox());
}

// "Last" means the latest in the order of the list, not the highest on the board; null when
// nothing overlaps.
const MoneyTipController* MoneyTipController::LastOverlapped(
    const std::vector<MoneyTipController*>& tips) const {
  const Box mine = GrownBox();
  const MoneyTipController* last = nullptr;
  for (const MoneyTipController* other : tips) {
    if (other == this || other->mRemoving) continue;
    // Most tips rise at other heights: the cheap half of the box first.
    const engine::Vec2 span = other->GrownSpan();
    if (span.x >= mine.top || mine.bottom >= span.y) continue;
    if (mine.Overlaps(other->GrownBox())) last = other;
  }
  return last;
}

void MoneyTipController::StartAbove(const MoneyTipController& other) {
  const Box mine = GrownBox(), theirs = other.GrownBox();
  engine::Vec3 at = transform().localPosition();
  // If the other box ends at 130 and this one begins at 90, the tip moves up by 40.
  at.y += theirs.top - mine.bottom;
  transform().SetLocalPosition(at);
  // The rise is counted from the new place; with the old one the tip would stop short of its full
  // 80 units. mShownAt stays, so later amounts for the original spot still join.
  mOriginalPos = at.xy();
}

void MoneyTipController::SetShownFrom(std::string_view templatePath, engine::Vec2 at) {
  if (mTemplatePath != templatePath) mTemplatePath = templatePath;  // a pooled tip shows its kind again
  mShownAt = at;
}

void MoneyTipController::SetAmountColor(engine::Color color) {
  if (auto* label = Label()) label->color = color;
}

void MoneyTipController::SetAmountSize(int size) {
  if (auto* label = Label()) label->fontSize = size;
  // The stored span depends on the font size and would otherwise describe the old one.
  MeasureLabelSpan();
}

int MoneyTipController::GetAmountSize() const {
  auto* label = Label();
  return label ? label->fontSize : 0;
}

void MoneyTipController::SetAmountScale(engine::Vec2 scale) {
  if (auto* label = Label()) label->transform().SetLocalScale({scale.x, scale.y, 0});
}

engine::Vec2 MoneyTipController::GetAmountScale() const {
  auto* label = Label();
  return label ? label->transform().localScale().xy() : engine::Vec2{};
}

std::string MoneyTipController::GetAmountText() const {
  auto* label = Label();
  return label ? label->text : std::string();
}
