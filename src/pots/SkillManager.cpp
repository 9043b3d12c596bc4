#include "pots/SkillManager.h"

#include <utility>

#include "pots/SkillTable.h"

void SkillManager::Awake() {
  SetInstance();
  SceneSingleton<EarningBuffs>::Set(*this, *this);
  LoadSkillFromFile();
  InitPotSkills();
  LoadADSkillFromFile();
}

void SkillManager::OnDestroy() {
  SceneSingleton<EarningBuffs>::Clear(*this);
  ClearInstance();
}

// A file that cannot be used leaves the table as it was (empty at start).
void SkillManager::LoadSkillFromFile() {
  if (auto table = LoadSkillTable(SKILL_TABLE_PATH); table.ok()) mSkillList = std::move(table.rows);
}

void SkillManager::LoadADSkillFromFile() {
  if (auto table = LoadADSkillTable(AD_SKILL_TABLE_PATH); table.ok()) mADSkillList = std::move(table.rows);
}
