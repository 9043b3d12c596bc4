#include "board/MoneyController.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "board/EarningBuffs.h"
#include "board/GameCanvasController.h"
#include "common/GameTool.h"
#include "common/SceneSingleton.h"
#include "common/SoundEffectManager.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "player/PlayerManager.h"

// Counts down the pauses of its scene's bricks in one update instead of an update per brick. It
// wakes, after the components already updating, when a pause begins while none runs, as a brick
// did; nothing else in an update looks at a brick's pause, so the place in the order changes
// nothing. Pauses end in the same updates, after the same deltas, as a brick's own would.
class BrickPauses : public engine::Component {
 public:
  static constexpr const char* OBJECT_NAME = "BrickPauses";

  // Made with the first brick of a scene, so that it has started before the first hit.
  static BrickPauses& Of(engine::Scene& scene) {
    if (sCurrent && &sCurrent->scene() == &scene) return *sCurrent;
    // Another scene's, or none since the last scene went.
    sCurrent = sCurrent ? scene.FindObjectOfType<BrickPauses>(true) : nullptr;
    if (!sCurrent) sCurrent = &scene.CreateGameObject(OBJECT_NAME).AddComponent<BrickPauses>();
    return *sCurrent;
  }

  void Add(MoneyController& brick) {
    if (brick.mCounted) return;
    brick.mCounted = true;
    mPaused.push_back(&brick);
    SetUpdating(true);
  }
  // Before a destroyed brick's memory goes.
  void Forget(MoneyController& brick) {
    if (auto at = std::find(mPaused.begin(), mPaused.end(), &brick); at != mPaused.end()) *at = nullptr;
  }

  // Most frames end no pause: that loop calls nothing.
  void Update() override {
    if (mPaused.empty()) return SetUpdating(false);
    for (size_t i = 0; i < mPaused.size(); ++i)
      if (MoneyController* brick = mPaused[i]; !brick || !brick->TickPause()) return Sweep(i);
  }

 private:
  // From the first gap or ended pause on: ends that pause, counts the rest down (ending theirs)
  // and closes the gaps.
  [[gnu::noinline]] void Sweep(size_t from) {
    if (MoneyController* brick = mPaused[from]) brick->EndPause();
    size_t kept = from;
    for (size_t i = from + 1; i < mPaused.size(); ++i)
      if (MoneyController* brick = mPaused[i]; brick && brick->CountPauseDown()) mPaused[kept++] = brick;
    mPaused.erase(mPaused.begin() + static_cast<std::ptrdiff_t>(kept), mPaused.end());
    if (kept == 0) SetUpdating(false);
  }

  static inline engine::Ref<BrickPauses> sCurrent;
  std::vector<MoneyController*> mPaused;  // in the order their pauses began; null: gone
};

void MoneyController::Awake() {
  hp = HP_MAX;
  UpdateOpacity();
  mPauses = &BrickPauses::Of(scene());
}

void MoneyController::Start() { Pause(isInvincible); }

void MoneyController::OnDestroy() {
  if (mCounted && mPauses) mPauses->Forget(*this);
}

bool MoneyController::CountPauseDown() {
  if (TickPause()) return true;
  EndPause();
  return false;
}

void MoneyController::EndPause() {
  isInvincible = false;
  mCounted = false;
  SetHearingStays(true);  // until the next hit
}

void MoneyController::Pause(bool on) {
  SetHearingStays(!on);
  if (on && mPauses) mPauses->Add(*this);
}

void MoneyController::UpdateOpacity() {
  if (!mImage) mImage = GetComponent<engine::Image>();
  if (engine::Image* image = mImage.get()) image->color = {1, 1, 1, HP_MAX != 0 ? hp / HP_MAX : 0};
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
