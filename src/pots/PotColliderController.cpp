/*
 * Turns a ball's entry into a pot's trigger zone into that pot's effect. OnTriggerEnter2D filters
 * the contact and then chooses by mPotIndex, which Start copies from the scene setting and which
 * must be set before the first contact.
 */
#include "pots/PotColliderController.h"

#include <algorithm>

#include "board/BallController.h"
#include "board/GameCanvasController.h"
#include "common/GameTool.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "pots/PotController.h"
#include "pots/SkillManager.h"

bool PotColliderController::FirstEntry(engine::GameObject& ball) {
  // References to balls that are gone are dropped first, so the list does not grow with every ball
  // played.
  std::erase_if(mSeenBalls, [](const engine::Ref<engine::GameObject>& seen) { return !seen; });
  if (std::find(mSeenBalls.begin(), mSeenBalls.end(), &ball) != mSeenBalls.end()) return false;
  mSeenBalls.emplace_back(&ball);
  return true;
}

void PotColliderController::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject& entering = other.gameObject();
  auto* ball = entering.GetComponent<BallController>();
  // A ball already taken by a pot this step is gone, even while it still overlaps.
  if (!ball || entering.destroyed() || !FirstEntry(entering)) return;
  if (mPotIndex == MOVE_POT_INDEX) {
    OnHitMovePot();
  } else if (mPotIndex >= FIRST_BOTTOM_POT && mPotIndex <= LAST_BOTTOM_POT) {
    OnHitBottomPot();
    ball->removeBall();
  }
}

void PotColliderController::OnHitMovePot() {
  GameCanvasController* board = GameTool::GetGameCanvasController();
  // Without a board, or when StartSlots returns false, no light or word is shown. The ball is
  // already recorded, so it does not ask again here.
  if (!board || !board->StartSlots(false)) return;
  if (engine::GameObject* visual = gameObject().parent())
    if (auto* pot = visual->GetComponent<PotController>()) {
      pot->PlayPotLight();
      pot->PlayPotParticle();
      pot->PlayRewardEffect();
    }
  if (engine::GameObject* pot = GetPot()) {
    const engine::Vec3 at = pot->transform().localPosition();
    board->PlayFloatWordEffect(SLOTS_START_WORD, {at.x, at.y + SLOTS_WORD_RISE});
  }
}

void PotColliderController::OnHitBottomPot() {
  // The skill does not depend on the visuals: it is used even if the parent or its controller is
  // missing.
  if (SkillManager* skills = SkillManager::Instance()) skills->UseSkillWithPotIndex(mPotIndex);
  if (engine::GameObject* visual = gameObject().parent())
    if (auto* pot = visual->GetComponent<BottomPotController>()) {
      pot->PlayPotAnimation();
      pot->PlayRewardEffect();
    }
}

engine::GameObject* PotColliderController::GetPot() const {
  engine::GameObject* visual = gameObject().parent();
  return visual ? visual->parent() : nullptr;
}
