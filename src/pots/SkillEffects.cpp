// Firing a pot's skill: the credit or board change, its floating tip and word over the pot, the
// pot's next skill and the labels' refresh. The HUD counters follow the player manager's balances
// by themselves.
#include <cmath>

#include "board/GameCanvasController.h"
#include "common/GameTool.h"
#include "common/NotificationCenter.h"
#include "common/PlayLedger.h"
#include "player/PlayerManager.h"
#include "pots/SkillManager.h"

namespace {
// Positions use the same clamped slot as the skills, so the moving pot, 0, shows its feedback
// where pot 1 does.
size_t Slot(int potIndex) { return static_cast<size_t>(SkillManager::convertPotIndex(potIndex)); }
// Drops the fraction towards zero: 2.9 becomes 2 and -2.9 becomes -2.
int Truncated(float amount) { return static_cast<int>(std::trunc(amount)); }
}  // namespace

// Runs the effect, then draws the next skill, then notifies, and the order matters. AddFruit reads
// the fruit id from the slot, so the draw must wait for it, and the draw then weighs by the
// balance the effect left. The labels read the slot when notified, so the new skill must be in
// place first. An unknown kind or board effect does nothing itself, but the pot still moves on to
// its next draw.
void SkillManager::UseSkillWithPotIndex(int potIndex) {
  PlayLedger::Scope source(PlayLedger::Source::Pot);
  const Skill skill = GetPotSkillWithIndex(potIndex);
  switch (skill.rewardType) {
    case ITEM_NONE:
      if (skill.id == Skill::OBSTACLE_TO_TOKEN_ID) ChangeToToken(potIndex);
      if (skill.id == Skill::ADD_COIN_BRICK_ID) AddCoinBrick(skill.skillAmount, potIndex);
      break;
    case ITEM_COIN:
      AddCoin(skill.rewardAmount, potIndex);
      break;
    case ITEM_TOKEN:
      AddToken(skill.rewardAmount, potIndex);
      break;
    case ITEM_BALL:
      AddBall(Truncated(skill.rewardAmount), potIndex);
      break;
    case ITEM_FRUIT:
      AddFruit(Truncated(skill.rewardAmount), potIndex);
      break;
    default:
      break;
  }
  UpdatePotSkillWithIndex(potIndex);
  if (NotificationCenter* center = NotificationCenter::DefaultCenter())
    center->PostNotification(this, UPDATE_SKILL);
}

void SkillManager::ShowWordOverPot(const char* word, int potIndex) const {
  if (GameCanvasController* board = GameTool::GetGameCanvasController())
    board->PlayFloatWordEffect(word, mFloatWordPos[Slot(potIndex)]);
}

// The credit and the visuals are guarded separately, so the coins are credited even when there is
// no board to show them on.
void SkillManager::AddCoin(float amount, int potIndex) {
  if (PlayerManager* player = PlayerManager::Instance()) player->AddCoin(amount);
  if (GameCanvasController* board = GameTool::GetGameCanvasController()) {
    board->PlayGetCoinAnimation(amount);
    board->PlayMoneyTip({0, 1, 0, 1}, mMontyeTipPos[Slot(potIndex)], amount,
                        GameCanvasController::COIN_MONEY_TIP_TEMPLATE);
  }
  ShowWordOverPot(WORD_COIN, potIndex);
}

void SkillManager::AddToken(float token, int potIndex) {
  if (PlayerManager* player = PlayerManager::Instance()) player->AddToken(token);
  if (GameCanvasController* board = GameTool::GetGameCanvasController())
    board->PlayMoneyTip({1, 1, 0, 1}, mMontyeTipPos[Slot(potIndex)], token, "");
  ShowWordOverPot(WORD_TOKEN, potIndex);
}

void SkillManager::AddBall(int ball, int potIndex) {
  if (PlayerManager* player = PlayerManager::Instance()) player->ChangeBall(ball);
  ShowWordOverPot(WORD_BALL, potIndex);
}

// The slot of potIndex must hold a fruit skill when this is called, as the fruit id comes from
// there and not from an argument.
void SkillManager::AddFruit(int amount, int potIndex) {
  // The slot still holds the firing skill: it is drawn again only after the effect.
  const int fruitId = GetPotSkillWithIndex(potIndex).extraId;
  if (PlayerManager* player = PlayerManager::Instance()) player->AddPlayerFruit(fruitId, amount);
  ShowWordOverPot(WORD_FRUIT, potIndex);
}

// Here the board is the target of the effect, not just its display, so without one the method ends
// before the word is shown. The amount is the skill's skillAmount, not its rewardAmount.
void SkillManager::AddCoinBrick(int amount, int potIndex) {
  GameCanvasController* board = GameTool::GetGameCanvasController();
  if (!board) return;
  board->AddCoinBrickToScene(amount);
  ShowWordOverPot(WORD_COIN_BRICK, potIndex);
}

void SkillManager::ChangeToToken(int potIndex) {
  GameCanvasController* board = GameTool::GetGameCanvasController();
  if (!board) return;
  // The obstacles are converted before the recovery, so the new tokens are already on the board
  // when RecoverAllTokenHP runs.
  board->ChangeObstacleToToken();
  board->RecoverAllTokenHP();
  ShowWordOverPot(WORD_OBSTACLE_TO_TOKEN, potIndex);
}
