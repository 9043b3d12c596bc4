/*
 * Moves the pot in a straight line between two points on the fixed step, turning round at each
 * end.
 */
#include "pots/MovePotController.h"

#include "board/GameCanvasController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void MovePotController::Start() {
  mStartPosition = transform().localPosition();
  // Without a marker both ends coincide and the pot stays where it started.
  mEndPosition = mMovePosition ? mMovePosition->transform().localPosition() : mStartPosition;
  mSpeed = speed;
  mReverse = false;
}

void MovePotController::FixedUpdate() {
  const float step = mSpeed * engine::Time::fixedDeltaTime;
  const engine::Vec2 target = (mReverse ? mStartPosition : mEndPosition).xy();
  const engine::Vec2 at = transform().localPosition().xy();
  const float distance = (target - at).Length();
  engine::Vec2 next;
  // Landing exactly on the target lets the equality tests below notice the arrival. With 4 units
  // left and a step of 6, the pot stops at the end instead of overshooting.
  if (distance == 0 || (step >= 0 && distance <= step))
    next = target;
  else
    next = at + (target - at) * (step / distance);
  transform().SetLocalPosition({next.x, next.y, 0});
  if (!mReverse && next.x == mEndPosition.x && next.y == mEndPosition.y) {
    mReverse = true;
    return;
  }
  if (mReverse && next.x == mStartPosition.x && next.y == mStartPosition.y) mReverse = false;
}

// Declared with the board; defined here, with the type it sets.
void GameCanvasController::SetMovePotSpeed(float speed) {
  // Changes mSpeed and leaves the scene's speed setting untouched.
  if (engine::GameObject* pot = Child(MOVE_POT_NAME))
    if (auto* mover = pot->GetComponent<MovePotController>()) mover->mSpeed = speed;
}
