/*
 * Moves one strip by its local y in fixed steps. StartScroll sets the target, the laps and the
 * speed; FixedUpdate runs the laps, jumping back to 0 after each, and then heads for the target.
 * mMove is what the slot machine polls to learn that the reel has stopped.
 */
#include "slots/SlotsItemController.h"

#include "common/ThemeManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

void SlotsItemController::Start() {
  mLapEndPosition = {transform().localPosition().x, static_cast<float>(mInterval * SYMBOLS_PER_LAP)};
  SetFixedUpdating(mMove);
}

// Steps only while the strip moves: a spin switches it on.
void SlotsItemController::FixedUpdate() {
  if (!mMove) return SetFixedUpdating(false);
  if (mRound >= 1) {
    MoveTowards(mLapEndPosition);
    // The exact comparison relies on engine::MoveTowards returning the target itself once it is
    // within one step.
    if (transform().localPosition().y == mLapEndPosition.y && mMove) {
      resetItemPosition();
      mRound -= 1;
    }
    return;
  }
  // Tested before the move, so arrival is noticed one step later and the reel counts as moving
  // until then.
  if (transform().localPosition().y == mEndPosition.y) mMove = false;
  MoveTowards(mEndPosition);
  if (!mMove) SetFixedUpdating(false);
}

void SlotsItemController::MoveTowards(engine::Vec2 target) {
  const float step = static_cast<float>(mSpeed) * engine::Time::fixedDeltaTime;
  const engine::Vec2 next = engine::MoveTowards(transform().localPosition().xy(), target, step);
  transform().SetLocalPosition({next.x, next.y, 0});
}

void SlotsItemController::StartScroll(int endIndex) {
  mEndPosition = GetPositionWithIndex(endIndex);
  mRound = START_ROUND;
  mSpeed = START_SPEED;
  mMove = true;
  SetFixedUpdating(true);
}

void SlotsItemController::SetToIndex(int index) {
  const engine::Vec2 at = GetPositionWithIndex(index);
  transform().SetLocalPosition({at.x, at.y, 0});
}

// With mInterval at -108, symbol 1 stands at 0 and symbol 6 at -540; a lap ends at -1080, where
// symbol 11 would stand.
engine::Vec2 SlotsItemController::GetPositionWithIndex(int index) const {
  return {transform().localPosition().x, static_cast<float>(mInterval * (index - 1))};
}

void SlotsItemController::resetItemPosition() {
  transform().SetLocalPosition({transform().localPosition().x, 0, 0});
}

void SlotsItemController::ChangeImageWithIndex(int index, const std::string& path) {
  engine::GameObject* symbol = gameObject().Find(SYMBOL_PREFIX + std::to_string(index));
  auto* image = symbol ? symbol->GetComponent<engine::Image>() : nullptr;
  if (!image) return;
  if (ThemeManager* theme = ThemeManager::Instance()) image->sprite = theme->loadImagePath(path);
}
