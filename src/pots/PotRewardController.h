#pragma once
// The label above a bottom pot: an icon and an amount showing the skill the pot carries. It
// refreshes from its pot's slot whenever any pot fires (notification UpdateSkill).
#include <optional>
#include <string>

#include "common/NotificationHandlers.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "pots/Skill.h"

class PotRewardController : public engine::Component, public NotificationHandlers {
 public:
  static constexpr const char* ICON_NAME = "Icon";
  static constexpr const char* TEXT_NAME = "Text";
  static constexpr const char* OBSTACLE_TO_TOKEN_TEXT = "ALL";
  static constexpr const char* ICON_COIN = "common/icon_coin";
  static constexpr const char* ICON_TOKEN = "common/icon_token";
  static constexpr const char* ICON_BALL = "common/icon_ball";
  static constexpr const char* ICON_FRUIT_PREFIX = "common/fruit_";
  static constexpr const char* ICON_COIN_BRICK = "common/icon_coin_brick";
  static constexpr const char* ICON_OBSTACLE_TO_TOKEN = "common/icon_obstacle_to_token";
  static constexpr engine::Vec2 ICON_SIZE{54, 54};
  static constexpr engine::Vec2 COIN_BRICK_ICON_SIZE{75, 72};
  static constexpr engine::Vec2 OBSTACLE_TO_TOKEN_ICON_SIZE{96, 36};
  static constexpr float COIN_BRICK_ICON_DROP = 30;

  int potIndex = 1;  // scene setting: the bottom pot, 1 to 4
  engine::Vec2 mImageOriginalPos;

  void Awake() override;
  void Start() override;

  void UpdateSkill();
  void UpdateSkillUI(const Skill& skill);
  // The amount as the label writes it: shortest form, 2 for 2.0, 0.5 for 0.5.
  static std::string AmountText(float amount);

 private:
  // What the label was last given: the same skill again in the same theme changes nothing.
  struct Shown {
    int rewardType, id, extraId;
    float rewardAmount;
    std::string theme;
  };
  std::optional<Shown> mShown;
};
