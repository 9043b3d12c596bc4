/*
 * Moves the label back and forth between two world positions and updates its count from
 * notifications. While nothing shows, FixedUpdate advances only mPosition, so the motion has not
 * stalled when a count appears.
 */
#include "slots/SlotsTimesController.h"

#include <string>

#include "common/NotificationCenter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void SlotsTimesController::Start() {
  mStartPosition = transform().position();
  mEndPosition = mMovePosition ? mMovePosition->transform().position() : mStartPosition;
  mSpeed = speed;
  mLabel = GetComponent<engine::Text>();
  mBubble = GetComponent<engine::Image>();
  AddHandler("OnSlotsTimesUpdate", [this](Notification& n) { OnSlotsTimesUpdate(n); });
  if (NotificationCenter* center = NotificationCenter::DefaultCenter())
    center->AddObserver(this, "OnSlotsTimesUpdate");
}

bool SlotsTimesController::Shown() const {
  return (mBubble && mBubble->enabled()) || (mLabel && !mLabel->text.empty());
}

void SlotsTimesController::Place(engine::Vec2 world) {
  transform().SetPosition({world.x, world.y, 0});
  mPlaced = true;
}

void SlotsTimesController::FixedUpdate() {
  // A local position other than the one left behind means that something else moved the label, so
  // the motion resumes from the transform. Comparing local positions keeps a moving parent from
  // counting as such a move.
  if (!mPlaced && transform().localPosition() != mLeftAt) mPlaced = true;
  const engine::Vec2 from = mPlaced ? transform().position().xy() : mPosition;
  const engine::Vec2 target = (mReverse ? mStartPosition : mEndPosition).xy();
  const engine::Vec2 next = engine::MoveTowards(from, target, mSpeed * engine::Time::fixedDeltaTime);
  if (Shown()) {
    Place(next);
  } else {
    // Recorded only on the step that goes from placed to hidden; later hidden steps must keep it
    // for the comparison above.
    if (mPlaced) mLeftAt = transform().localPosition();
    mPosition = next;
    mPlaced = false;
  }
  if (!mReverse && next == mEndPosition.xy()) {
    mReverse = true;
    return;
  }
  if (mReverse && next == mStartPosition.xy()) mReverse = false;
}

void SlotsTimesController::OnSlotsTimesUpdate(Notification& noti) {
  const int count = noti.data.value_or(0);
  if (auto* label = GetComponent<engine::Text>())
    label->text = count > 0 ? std::to_string(count) : PLACEHOLDER_TEXT;
  if (auto* bubble = GetComponent<engine::Image>()) bubble->SetEnabled(count > 0);
  // Puts the label at its current point of the motion at once, instead of leaving it at the old
  // spot until the next FixedUpdate.
  if (!mPlaced && transform().localPosition() == mLeftAt && Shown()) Place(mPosition);
}
