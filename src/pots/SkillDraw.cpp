// The weighted draw of pot skills: weights by coin-balance band, the candidate filter, the draw
// itself and the four pot slots.
#include <algorithm>
#include <limits>
#include <utility>

#include "common/GameTool.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "player/PlayerManager.h"
#include "pots/SkillManager.h"

// Without a player manager the balance is 0, which leads to the low-balance filter and the ratio_1
// weights.
float SkillManager::CoinBalance() const {
  const PlayerManager* player = PlayerManager::Instance();
  return player ? player->GetPlayerCoin() : 0.0f;
}

int SkillManager::GetSkillConfigRatio(const Skill& s) const {
  const float c = CoinBalance();
  if (!(c > LIMITS_FREE_BALANCE)) return s.ratio_1;  // a balance that is not a number counts as low
  if (c <= BAND_2_TOP) return s.ratio_2;
  if (c <= BAND_3_TOP) return s.ratio_3;
  return s.ratio_4;
}

int64_t SkillManager::GetSkillRatioCount(const std::vector<Skill>& skills) const {
  int64_t total = 0;
  for (const Skill& s : skills) total += GetSkillConfigRatio(s);
  return total;
}

// Up to 50 just coin skills worth more than 1 pass, up to 100 every row passes, and above that the
// daily limit counts: with a limit of 3, a skill passes at 2 uses and fails at 3. The negated test
// sends a balance that is not a number to the strictest case.
bool SkillManager::IsCandidate(const Skill& s, float coin) const {
  if (!(coin > LOW_BALANCE)) return s.rewardType == ITEM_COIN && s.rewardAmount > LOW_BALANCE_MIN_COINS;
  if (coin <= LIMITS_FREE_BALANCE) return true;
  const PlayerManager* player = PlayerManager::Instance();
  return s.today_limit_times == 0 || !player || player->GetTodayLimitSkillTime(s.id) < s.today_limit_times;
}

std::vector<Skill> SkillManager::GetFilterSkill() const {
  const float c = CoinBalance();
  std::vector<Skill> candidates;
  for (const Skill& s : mSkillList)
    if (IsCandidate(s, c)) candidates.push_back(s);
  return candidates;
}

std::optional<Skill> SkillManager::CreateSkill() {
  // The candidates are walked in place, twice, rather than copied.
  const float c = CoinBalance();
  size_t candidates = 0;
  int64_t total = 0;
  for (const Skill& s : mSkillList)
    if (IsCandidate(s, c)) {
      ++candidates;
      total += GetSkillConfigRatio(s);
    }
  // Range takes an exclusive upper end, so total + 1 must still fit an int; hence the bound just
  // below the int maximum.
  if (total < 1 || total >= std::numeric_limits<int>::max()) {
    engine::Log::Warn(engine::Cat("SkillManager: no skill drawn: ", candidates, " candidates weigh ", total,
                                  " in all at a coin balance of ", c));
    return std::nullopt;
  }
  const int a = engine::Random::Range(1, static_cast<int>(total) + 1);
  int64_t b = 0;
  const Skill* winner = nullptr;
  for (const Skill& s : mSkillList) {
    if (!IsCandidate(s, c)) continue;
    const int w = GetSkillConfigRatio(s);
    if (w <= 0) continue;
    // b is the sum of the positive weights already passed, and each skill owns the numbers b + 1
    // to b + w. With weights 5, 0 and 10, a runs from 1 to 15: 1 to 5 pick the first, 6 to 15 the
    // third.
    if (a >= b + 1 && a <= b + w) {
      winner = &s;
      break;
    }
    b += w;
  }
  if (!winner) return std::nullopt;  // not reached: the positive weights sum to at least total
  Skill skill = GameTool::Clone(*winner);
  // The fruit is fixed at the draw, from 101 to 112, so the label can show it before the pot
  // fires. It is written to the copy, not to the table row.
  if (skill.rewardType == ITEM_FRUIT) skill.extraId = engine::Random::Range(FRUIT_ID_MIN, FRUIT_ID_END);
  // A limited skill is counted when drawn, not when fired, and also at balances where the limit is
  // not applied.
  if (skill.today_limit_times != 0)
    if (PlayerManager* player = PlayerManager::Instance()) player->AddTodayLimitSkillTime(skill.id);
  return skill;
}

void SkillManager::InitPotSkills() {
  for (int slot = 0; slot < POT_COUNT; ++slot) UpdatePotSkillWithIndex(slot + 1);
}

int SkillManager::convertPotIndex(int potIndex) { return std::clamp(potIndex - 1, 0, POT_COUNT - 1); }

// The reference points into the slot, and the next successful draw for that pot overwrites what it
// refers to.
const Skill& SkillManager::GetPotSkillWithIndex(int potIndex) const {
  return mPotSkills[static_cast<size_t>(convertPotIndex(potIndex))];
}

void SkillManager::UpdatePotSkillWithIndex(int potIndex) {
  if (std::optional<Skill> next = CreateSkill())
    mPotSkills[static_cast<size_t>(convertPotIndex(potIndex))] = std::move(*next);
  else
    engine::Log::Warn(
        engine::Cat("SkillManager: pot ", potIndex, " keeps its skill ", GetPotSkillWithIndex(potIndex).id));
}
