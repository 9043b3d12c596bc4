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
  // First frame: the first AD skill offer; AD skills owed from the last run fire soon after.
  void Start() override;

  // Tables: a missing or broken file leaves the table as it was (empty at start) and logs why.
  void LoadSkillFromFile();
  void LoadADSkillFromFile();

  // The weighted draw.
  int GetSkillConfigRatio(const Skill& s) const;
  // The plain sum of the weights (negative ones lower it); 64 bits, so it never wraps.
  int64_t GetSkillRatioCount(const std::vector<Skill>& skills) const;
  // The skills drawn from at the current coin balance, in table order.
  std::vector<Skill> GetFilterSkill() const;
  bool IsCandidate(const Skill& s, float coin) const;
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

  // The AD skills (ADSkills.cpp): the offer and the eight effects.
  static constexpr const char* UPDATE_AD_SKILL = "UpdateADSkill";
  static constexpr float AD_SKILL_RICH_BALANCE = 190;  // from here on the weights are ratio_1
  static constexpr float AD_SKILL_BUFF_SECONDS = 60;
  static constexpr int BOUNCY_BALLS = 10;
  static constexpr float CONTINUOUS_BALL_SECONDS = 15;
  static constexpr float CONTINUOUS_BALL_INTERVAL = 1.5f;
  static constexpr engine::Vec2 CONTINUOUS_BALL_POSITION{500, 0};
  static constexpr float SLOW_POT_SPEED = 150;
  static constexpr float NORMAL_POT_SPEED = 300;
  static constexpr float STORED_AD_SKILL_DELAY = 2;  // the board has filled by then

  // The next offer: scripted for a player's first four, then drawn; announced with UpdateADSkill.
  // A draw whose candidates weigh less than 1 in all offers nothing (logged).
  void UpdateAdSkill();
  std::vector<ADSkill> GetFilterADSkill() const;
  int GetADSkillConfigRatio(const ADSkill* s) const;
  int64_t GetADSkillRatioCount(const std::vector<ADSkill>& adSkillList) const;
  // The effect of the skill on offer; its video's pending reward is paid with it.
  void UseADSkill();
  void UseADSkillWithID(int id);
  // Fires the AD skills whose video was watched in a run that ended before they fired.
  void PayStoredAdSkills();
  int GetADSkillBuffTime(int id) const;
  int GetAdSkillID() const { return mAdSkillID; }
  void TokenEarningsDouble(float seconds);
  void ChangeNotMoneyToMoney();
  void StartSlots();
  void ChangeMovePotSpeed(float seconds);
  void ContinuousStartBall(float seconds, float interval);
  void DontRecoverObstacle(float seconds);
  void Bomb();

 private:
  float CoinBalance() const;
  void ShowWordOverPot(const char* word, int potIndex) const;
};
