#include "pots/SkillManager.h"

SkillManager* SkillManager::mInstance = nullptr;

SkillManager* SkillManager::Instance() { return mInstance; }

void SkillManager::Awake() { mInstance = this; }

void SkillManager::OnDestroy() {
  if (mInstance == this) mInstance = nullptr;
}
