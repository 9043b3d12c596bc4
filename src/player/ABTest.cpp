/*
 * Gives the player an arm of a weighted test and keeps it as JSON text in the settings store. Init
 * reads that text, parses it into PlayerManager's record, fills in an arm if none is there and
 * saves the record, so the next Init finds the same arm. Without a PlayerManager, Init and Save do
 * nothing.
 */
#include "player/ABTest.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "common/RandomTool.h"
#include "engine/core/Log.h"
#include "player/DataManager.h"
#include "player/PlayerManager.h"

const ABTest ABTestConf::spinAB{"spin_test", 100, 100, 0, 0, 0, 0};

std::string ABTestConf::GetPlayerAB(const ABTest& test) {
  std::vector<int> weights{test.A, test.B, test.C, test.D, test.E, test.F};
  const int index = RandomTool::RandomWeight(weights, false);
  // The weights were listed in ARM_NAMES order, so the index names the arm directly; a negative
  // index falls back to arm_a.
  return ARM_NAMES[index < 0 ? 0 : index];
}

std::string ABTestData::ToJson() const { return nlohmann::json{{"spinAB", spinAB}}.dump(); }

ABTestData ABTestData::Parse(const std::string& text) {
  ABTestData data;
  // With exceptions off, malformed text yields a discarded value, which is no object and ends in
  // the warning branch.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_object()) {
    auto it = json.find("spinAB");
    if (it != json.end() && it->is_string()) data.spinAB = it->get<std::string>();
  } else {
    engine::Log::Warn(engine::Cat("stored A/B assignment is not readable, drawing again: ", text));
  }
  return data;
}

void ABTestData::Init() {
  PlayerManager* pm = PlayerManager::Instance();
  if (!pm) return;
  std::string stored;
  try {
    stored = DataManager::GetString(kDataKey, "");
  } catch (const StoredValueError& e) {
    engine::Log::Warn(engine::Cat("stored A/B assignment is not readable, drawing again: ", e.what()));
  }
  pm->ABTest = stored.empty() ? ABTestData{} : Parse(stored);
  // From login day 4 on, a player without an arm gets arm_a with no draw; up to day 3 the weights
  // decide.
  if (pm->ABTest.spinAB.empty())
    pm->ABTest.spinAB =
        pm->GetPalyerLoginDay() > 3 ? ABTestConf::ARM_NAMES[0] : ABTestConf::GetPlayerAB(ABTestConf::spinAB);
  Save();
}

void ABTestData::Save() {
  if (PlayerManager* pm = PlayerManager::Instance()) DataManager::SetString(kDataKey, pm->ABTest.ToJson());
}

void ABTestData::Clear() { DataManager::SetString(kDataKey, ""); }
