// The AD skills: which one is on offer (the scripted first four, then a weighted draw with daily
// limits) and the eight effects, including one owed from a video that a crash interrupted.
#include <cmath>
#include <limits>

#include "board/GameCanvasController.h"
#include "common/GameTool.h"
#include "common/NotificationCenter.h"
#include "common/PlayLedger.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "player/PendingRewards.h"
#include "player/PlayerManager.h"
#include "pots/SkillManager.h"

namespace {
// Runs `action` on the board of the moment, if there is one.
template <class Fn>
void OnBoard(Fn&& action) {
  if (GameCanvasController* board = GameTool::GetGameCanvasController()) action(*board);
}
}  // namespace

// The first offer is settled at once, while owed effects wait STORED_AD_SKILL_DELAY seconds and
// then run through PayStoredAdSkills.
void SkillManager::Start() {
  UpdateAdSkill();
  StartCoroutine(GameTool::DelayToInvoke([this] { PayStoredAdSkills(); }, STORED_AD_SKILL_DELAY));
}

// Each skill carries two weights, and the coin balance picks one: ratio_1 from
// AD_SKILL_RICH_BALANCE upwards, including the exact threshold, and ratio below it. A null skill
// weighs nothing.
int SkillManager::GetADSkillConfigRatio(const ADSkill* s) const {
  if (!s) return 0;
  return CoinBalance() >= AD_SKILL_RICH_BALANCE ? s->ratio_1 : s->ratio;
}

// The sum is 64 bits wide so that large int weights cannot overflow before UpdateAdSkill has
// checked the range.
int64_t SkillManager::GetADSkillRatioCount(const std::vector<ADSkill>& adSkillList) const {
  int64_t total = 0;
  for (const ADSkill& s : adSkillList) total += GetADSkillConfigRatio(&s);
  return total;
}

std::vector<ADSkill> SkillManager::GetFilterADSkill() const {
  const PlayerManager* player = PlayerManager::Instance();
  std::vector<ADSkill> candidates;
  for (const ADSkill& s : mADSkillList) {
    // The skill now on offer is left out, so a draw cannot return the same one twice running.
    if (s.id == mAdSkillID) continue;
    // A limit of 0 means no daily limit. Without a player there are no counts to compare, so
    // limited skills stay in the draw.
    if (s.today_limit_times != 0 && player && player->GetTodayLimitADSkillTime(s.id) >= s.today_limit_times)
      continue;
    candidates.push_back(s);
  }
  return candidates;
}

void SkillManager::UpdateAdSkill() {
  PlayerManager* player = PlayerManager::Instance();
  // With no player, n becomes the script's length, which fails the test below. That is why the
  // scripted branch can use player without a null check.
  const int n = player ? player->GetPlayerADSkillTimes() : static_cast<int>(mADSkillConfigs.size());
  if (n >= 0 && n < static_cast<int>(mADSkillConfigs.size())) {
    mAdSkillID = mADSkillConfigs[n];
    // Saved before the offer is announced: the script runs once per player even across a crash.
    player->SetPlayerADSkillTimes(n + 1);
    if (auto* center = NotificationCenter::DefaultCenter()) center->PostNotification(this, UPDATE_AD_SKILL);
    return;
  }
  const std::vector<ADSkill> candidates = GetFilterADSkill();
  const int64_t total = GetADSkillRatioCount(candidates);
  // Below 1 there is nothing to draw, and the upper bound keeps total + 1 within int. Returning
  // here leaves mAdSkillID as it was and posts no notification.
  if (total < 1 || total >= std::numeric_limits<int>::max()) {
    engine::Log::Warn(engine::Cat("SkillManager: no AD skill offered: ", candidates.size(),
                                  " candidates weigh ", total, " in all; skill ", mAdSkillID,
                                  " stays on offer"));
    return;
  }
  // The candidates cover consecutive ranges of whole numbers, b + 1 to b + w. With weights 10, 0
  // and 30 the total is 40: a draw of 1 to 10 picks the first, 11 to 40 the third, and the zero
  // weight is skipped.
  const int a = engine::Random::Range(1, static_cast<int>(total) + 1);
  int64_t b = 0;
  const ADSkill* winner = nullptr;
  for (const ADSkill& s : candidates) {
    const int w = GetADSkillConfigRatio(&s);
    if (w <= 0) continue;
    if (a >= b + 1 && a <= b + w) {
      winner = &s;
      break;
    }
    b += w;
  }
  if (!winner) return;
  const ADSkill skill = GameTool::Clone(*winner);
  // Set before the notification goes out, because AdSkillController::UpdateADSkill reads this
  // field to learn what is on offer.
  mAdSkillID = skill.id;
  // A limited skill uses up one of its daily times when it is offered, whether or not the player
  // goes on to use it.
  if (skill.today_limit_times != 0 && player) player->AddTodayLimitADSkillTime(skill.id);
  if (auto* center = NotificationCenter::DefaultCenter();
      center && center->notifyList().count(UPDATE_AD_SKILL))
    center->PostNotification(this, UPDATE_AD_SKILL);
}

// 0 stands both for an unknown id and for a skill with no duration; AdSkillController treats
// either as having nothing to count down.
int SkillManager::GetADSkillBuffTime(int id) const {
  for (const ADSkill& s : mADSkillList)
    if (s.id == id) return s.buff_time;
  return 0;
}

void SkillManager::UseADSkill() {
  const int id = mAdSkillID;
  UseADSkillWithID(id);
  // The video's reward is paid: its entry goes with this frame's save.
  for (const PendingRewards::Entry& e : PendingRewards::Entries(PendingRewards::AD_SKILL))
    if (e.value == id) {
      // One use settles one entry, so a second entry with the same skill id stays owed. Leaving
      // the loop here also avoids walking on after the removal.
      PendingRewards::Remove(e.id);
      break;
    }
}

void SkillManager::UseADSkillWithID(int id) {
  // This object lasts until the function returns, so it covers the effects applied directly here
  // but not callbacks that run later.
  PlayLedger::Scope source(PlayLedger::Source::Ad);
  ++PlayLedger::Counts().adSkills;
  switch (id) {
    case 1:
      TokenEarningsDouble(AD_SKILL_BUFF_SECONDS);
      break;
    case 2:
      ChangeNotMoneyToMoney();
      break;
    case 3:
      StartSlots();
      break;
    case 4:
      ChangeMovePotSpeed(AD_SKILL_BUFF_SECONDS);
      break;
    case 5:
      mBouncinessBallCount += BOUNCY_BALLS;
      break;
    case 6:
      ContinuousStartBall(CONTINUOUS_BALL_SECONDS, CONTINUOUS_BALL_INTERVAL);
      break;
    case 7:
      DontRecoverObstacle(AD_SKILL_BUFF_SECONDS);
      break;
    case 8:
      Bomb();
      break;
    default:
      break;
  }
}

void SkillManager::PayStoredAdSkills() {
  // Calls UseADSkillWithID rather than UseADSkill, which would fire the skill now on offer instead
  // of the stored id and remove an entry itself.
  PendingRewards::PayStored(PendingRewards::AD_SKILL, [this](int32_t id) { UseADSkillWithID(id); });
}

void SkillManager::TokenEarningsDouble(float seconds) {
  mTokenUpBuffMultiple = 2;
  StartCoroutine(GameTool::DelayToInvoke([this] { mTokenUpBuffMultiple = 1; }, seconds));
}

void SkillManager::ChangeNotMoneyToMoney() {
  OnBoard([](GameCanvasController& board) { board.ChangeNotMoneyToMoney(); });
}

void SkillManager::StartSlots() {
  OnBoard([](GameCanvasController& board) { board.StartSlots(false); });
}

void SkillManager::ChangeMovePotSpeed(float seconds) {
  OnBoard([this, seconds](GameCanvasController& board) {
    board.SetMovePotSpeed(SLOW_POT_SPEED);
    // The board may be gone when the timer fires. The reference then tests false, and a board that
    // replaced it is left alone.
    engine::Ref<GameCanvasController> same(board);
    StartCoroutine(GameTool::DelayToInvoke(
        [same] {
          if (same) same->SetMovePotSpeed(NORMAL_POT_SPEED);
        },
        seconds));
  });
}

void SkillManager::ContinuousStartBall(float seconds, float interval) {
  // Rounding keeps a ball that truncation would lose when the division lands just under a whole
  // number. For example, 3 seconds at an interval of 0.5 gives 6 balls, at 0, 0.5 and so on to
  // 2.5. Each callback looks the board up afresh, so a ball goes to the board present at that
  // moment.
  const int count = static_cast<int>(std::nearbyint(seconds / interval));  // halves to even
  for (int i = 0; i < count; ++i)
    StartCoroutine(GameTool::DelayToInvoke(
        [] { OnBoard([](GameCanvasController& board) { board.CreateBall(CONTINUOUS_BALL_POSITION); }); },
        static_cast<float>(i) * interval));
}

void SkillManager::DontRecoverObstacle(float seconds) {
  OnBoard([this, seconds](GameCanvasController& board) {
    // The conversion comes first so that the HP call runs with the former obstacles already turned
    // into tokens.
    board.ChangeObstacleToToken();
    board.RecoverAllTokenHP();
    board.mRecoverObstacles = false;
    engine::Ref<GameCanvasController> same(board);
    StartCoroutine(GameTool::DelayToInvoke(
        [same] {
          if (same) same->mRecoverObstacles = true;
        },
        seconds));
  });
}

void SkillManager::Bomb() {
  OnBoard([](GameCanvasController& board) { board.BombAllItems(); });
}
