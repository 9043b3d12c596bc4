#pragma once
// Owns the earning multipliers and the bouncy balls owed by the AD skills. The skill tables and
// the pot skill slots join it later.
#include "engine/core/Component.h"

class SkillManager : public engine::Component {
 public:
  static SkillManager* Instance();

  // Multiples of every coin and token credit from a brick hit.
  int mCoinUpBuffMultiple = 1;
  int mTokenUpBuffMultiple = 1;
  // Balls still to be launched as bouncy balls.
  int mBouncinessBallCount = 0;

  void Awake() override;
  void OnDestroy() override;

 private:
  static SkillManager* mInstance;
};
