#pragma once
// Rows of the two skill tables, filled from JSON by field name (SkillTable.h).
#include <string>

// One pot skill. rewardType is an ITEM_ID (0 none, 1 coin, 2 token, 3 ball, 4 fruit); with 0 the
// id picks a board effect (ADD_COIN_BRICK_ID, OBSTACLE_TO_TOKEN_ID).
struct Skill {
  static constexpr int ADD_COIN_BRICK_ID = 2;
  static constexpr int OBSTACLE_TO_TOKEN_ID = 3;

  int id = 0;
  float rewardAmount = 0;
  int rewardType = 0;
  int skillAmount = 0;  // coin bricks added by the coin-brick effect
  // Draw weights per coin-balance band: up to 100, up to 160, up to 190, above 190.
  int ratio_1 = 0;
  int ratio_2 = 0;
  int ratio_3 = 0;
  int ratio_4 = 0;
  std::string desc;
  int today_limit_times = 0;  // draws per day; 0 is unlimited
  int extraId = 0;            // fruit id of a fruit skill

  bool operator==(const Skill&) const = default;
};

// One AD skill, offered for a rewarded video.
struct ADSkill {
  int id = 0;
  int ratio = 0;      // weight while the coin balance is below 190
  int buff_time = 0;  // seconds the skill lasts; 0 for an instant skill
  int ratio_1 = 0;    // weight at a balance of 190 or more
  int today_limit_times = 0;
  std::string desc;

  bool operator==(const ADSkill&) const = default;
};
