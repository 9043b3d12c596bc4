#pragma once
// Owns the earning multipliers and the bouncy balls owed by the AD skills. The skill tables and
// the pot skill slots join it later.
#include "board/EarningBuffs.h"
#include "common/SceneSingleton.h"
#include "engine/core/Component.h"

// The earning multipliers and the bouncy-ball count are its EarningBuffs, which the board reads.
class SkillManager : public engine::Component, public SceneSingleton<SkillManager>, public EarningBuffs {
 public:
  void Awake() override;
  void OnDestroy() override;
};
