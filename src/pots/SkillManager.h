#pragma once
// The skill manager: owns the pot skill and AD skill tables, the skill each bottom pot carries,
// and, as the board's EarningBuffs, the earning multipliers and the bouncy balls owed by the AD
// skills. Created after the player
// manager, whose coin balance and daily counters its draws read.
//
// Its members are defined by job: tables and lifetime here, the weighted draw in SkillDraw.cpp,
// the pot skill effects in SkillEffects.cpp.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "board/EarningBuffs.h"
#include "common/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "pots/Skill.h"

class SkillManager : public engine::Component, public SceneSingleton<SkillManager>, public EarningBuffs {
 public:
  static constexpr const char* SKILL_TABLE_PATH = "tables/pot_skills";
  static constexpr const char* AD_SKILL_TABLE_PATH = "tables/ad_skills";
  // Posted after a pot's skill fired and the pot drew its next one; every pot label refreshes.
  static constexpr const char* UPDATE_SKILL = "UpdateSkill";
  static constexpr int POT_COUNT = 4;

  // Item kinds of Skill::rewardType.
  static constexpr int ITEM_NONE = 0;
  static constexpr int ITEM_COIN = 1;
  static constexpr int ITEM_TOKEN = 2;
  static constexpr int ITEM_BALL = 3;
  static constexpr int ITEM_FRUIT = 4;

  // Coin-balance bands of the draw (each bound belongs to the band below it).
  static constexpr float LOW_BALANCE = 50;           // at or below: only coin skills worth more than 1 coin
  static constexpr float LIMITS_FREE_BALANCE = 100;  // at or below: daily limits are not applied
  static constexpr float BAND_2_TOP = 160;
  static constexpr float BAND_3_TOP = 190;
  static constexpr float LOW_BALANCE_MIN_COINS = 1;
  // A fruit skill's fruit: FRUIT_ID_MIN <= id < FRUIT_ID_END.
  static constexpr int FRUIT_ID_MIN = 101;
  static constexpr int FRUIT_ID_END = 113;

  // Floating feedback images of the effects.
  static constexpr const char* WORD_COIN = "common/word_coin";
  static constexpr const char* WORD_TOKEN = "common/word_token";
  static constexpr const char* WORD_BALL = "common/word_balls";
  static constexpr const char* WORD_FRUIT = "common/word_fruit";
  static constexpr const char* WORD_COIN_BRICK = "common/word_coin_brick";
  static constexpr const char* WORD_OBSTACLE_TO_TOKEN = "common/word_obstacle_to_token";

  int mAdSkillID = -1;
  std::vector<Skill> mSkillList;
  std::vector<ADSkill> mADSkillList;
  // Slot k is carried by bottom pot k + 1; each holds its own copy of a table row.
  std::array<Skill, POT_COUNT> mPotSkills{};
  // The player's first AD skill offers, in order.
  std::array<int, 4> mADSkillConfigs{5, 1, 2, 4};
  // Where a pot's word effect and amount tip appear, per slot, on the board's animation layer.
  std::array<engine::Vec2, POT_COUNT> mFloatWordPos{{{-378, -700}, {-126, -700}, {126, -700}, {378, -700}}};
  std::array<engine::Vec2, POT_COUNT> mMontyeTipPos{{{-378, -880}, {-126, -880}, {126, -880}, {378, -880}}};
  // Writing a value below 2 stores 1.
  int CoinUpBuffMultiple() const { return mCoinUpBuffMultiple; }
  void SetCoinUpBuffMultiple(int value) { mCoinUpBuffMultiple = value < 2 ? 1 : value; }
  int TokenUpBuffMultiple() const { return mTokenUpBuffMultiple; }
  void SetTokenUpBuffMultiple(int value) { mTokenUpBuffMultiple = value < 2 ? 1 : value; }
  int BouncinessBallCount() const { return mBouncinessBallCount; }
  void SetBouncinessBallCount(int value) { mBouncinessBallCount = value; }

  // Loads the pot table, draws the four pot skills, loads the AD table.
  void Awake() override;
  void OnDestroy() override;

  // Tables: a missing or broken file leaves the table as it was (empty at start) and logs why.
  void LoadSkillFromFile();
  void LoadADSkillFromFile();

  // The weighted draw.
  int GetSkillConfigRatio(const Skill& s) const;
  // The plain sum of the weights (negative ones lower it); 64 bits, so it never wraps.
  int64_t GetSkillRatioCount(const std::vector<Skill>& skills) const;
  std::vector<Skill> GetFilterSkill() const;
  // One draw, as a fresh copy; nothing (logged) when the candidates' total weight is below 1.
  std::optional<Skill> CreateSkill();
  void InitPotSkills();
  // The slot of a pot: potIndex - 1 clamped to 0..3 (the moving pot, 0, maps to slot 0).
  static int convertPotIndex(int potIndex);
  const Skill& GetPotSkillWithIndex(int potIndex) const;
  // Draws the pot's next skill; the pot keeps its skill when nothing can be drawn.
  void UpdatePotSkillWithIndex(int potIndex);

  // The pot skill effects.
  void UseSkillWithPotIndex(int potIndex);
  void AddCoin(float amount, int potIndex);
  void AddToken(float token, int potIndex);
  void AddBall(int ball, int potIndex);
  void AddFruit(int amount, int potIndex);
  void AddCoinBrick(int amount, int potIndex);
  void ChangeToToken(int potIndex);

 private:
  float CoinBalance() const;
  void ShowWordOverPot(const char* word, int potIndex) const;
};
