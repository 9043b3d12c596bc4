#include "board/MoneyController.h"

#include <algorithm>
#include <cstdlib>

#include "board/EarningBuffs.h"
#include "board/GameCanvasController.h"
#include "common/GameTool.h"
#include "common/SceneSingleton.h"
#include "common/SoundEffectManager.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "player/PlayerManager.h"

void MoneyController::Awake() {
  hp = HP_MAX;
  UpdateOpacity();
}

void MoneyController::Start() { Pause(isInvincible); }

void MoneyController::Update() {
  if (!isInvincible) return Pause(false);
  invincibleTimer -= engine::Time::deltaTime;
  if (invincibleTimer >= 0) return;
  isInvincible = false;
  Pause(false);  // until the next hit
}

void MoneyController::Pause(bool on) {
  SetUpdating(on);
  SetHearingStays(!on);
}

void MoneyController::UpdateOpacity() {
  if (auto* image = GetComponent<engine::Image>()) image->color = {1, 1, 1, HP_MAX != 0 ? hp / HP_MAX : 0};
}

void MoneyController::SetHp(float value) {
  hp = value;
  UpdateOpacity();
}

void MoneyController::Kill() { beHit(static_cast<int>(hp)); }

void MoneyController::PlayAudio() {
  auto* sounds = SoundEffectManager::Instance();
  if (!sounds) return;
  if (type == TOKEN_TYPE) sounds->Play(SoundEffectManager::SOUND_TOKEN_EFFECT);
  if (type == COIN_TYPE) sounds->Play(SoundEffectManager::SOUND_COIN_EFFECT);
}

void MoneyController::Break(GameCanvasController* board) {
  if (board) board->resetItemsData(mIndex);
  engine::Destroy(gameObject());
}

void MoneyController::beHit(int amount) {
  if (isInvincible) return;
  isInvincible = true;
  invincibleTimer = timeInvincible;
  Pause(true);
  PlayAudio();

  GameCanvasController* board = GameTool::GetGameCanvasController();
  const float left = hp - static_cast<float>(amount);
  if (left < 0) {
    hp = 0;
    Break(board);
  } else {
    hp = std::min(left, HP_MAX);
    if (hp <= 0)
      Break(board);
    else
      UpdateOpacity();
  }
  if (!board) return;

  const engine::Vec2 where = transform().localPosition().xy();
  board->playRipple(where);
  const float m = static_cast<float>(std::abs(amount));
  auto* skills = SceneSingleton<EarningBuffs>::Instance();
  auto* player = PlayerManager::Instance();
  float credit = 0;
  if (type == TOKEN_TYPE) {
    credit = static_cast<float>(skills ? skills->mTokenUpBuffMultiple : 1) * TOKEN_PER_HIT * m;
    if (player) player->AddToken(credit);
  } else if (type == COIN_TYPE) {
    credit = static_cast<float>(skills ? skills->mCoinUpBuffMultiple : 1) * COIN_PER_HIT * m;
    if (player) player->AddCoin(credit);
  } else {
    return;
  }
  const char* tip = type == COIN_TYPE ? GameCanvasController::COIN_MONEY_TIP_TEMPLATE : "";
  board->PlayMoneyTip(engine::Color::White(), where, credit, tip);
}
