#include "pots/SkillManager.h"

void SkillManager::Awake() {
  SetInstance();
  SceneSingleton<EarningBuffs>::Set(*this, *this);
}

void SkillManager::OnDestroy() {
  SceneSingleton<EarningBuffs>::Clear(*this);
  ClearInstance();
}
