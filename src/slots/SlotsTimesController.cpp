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
  AddHandler("OnSlotsTimesUpdate", [this](Notification& n) { OnSlotsTimesUpdate(n); });
  if (NotificationCenter* center = NotificationCenter::DefaultCenter())
    center->AddObserver(this, "OnSlotsTimesUpdate");
}

void SlotsTimesController::FixedUpdate() {
  const engine::Vec2 target = (mReverse ? mStartPosition : mEndPosition).xy();
  const engine::Vec2 next =
      engine::MoveTowards(transform().position().xy(), target, mSpeed * engine::Time::fixedDeltaTime);
  transform().SetPosition({next.x, next.y, 0});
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
}
