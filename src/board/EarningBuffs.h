#pragma once
// What the board reads of the skill owner: the earning multipliers and the balls owed as bouncy
// balls. SkillManager (pots layer) is the one instance: SceneSingleton<EarningBuffs>::Instance(),
// null while there is none (credits then count once, balls drop normally).
struct EarningBuffs {
  // Multiples of every coin and token credit from a brick hit.
  int mCoinUpBuffMultiple = 1;
  int mTokenUpBuffMultiple = 1;
  // Balls still to be launched as bouncy balls.
  int mBouncinessBallCount = 0;
};
