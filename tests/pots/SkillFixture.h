/*
 * Sets up a scene with just the two managers that the skill tests drive directly, and captures the
 * log beside them. SetUp starts the headless scene, then the capture, then the managers, and
 * TearDown undoes this in reverse.
 */
#pragma once
// A player manager and a skill manager on their own, with helpers to give the skill manager a
// table and the player a coin balance.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "player/PlayerManager.h"
#include "pots/SkillManager.h"
#include "support/HeadlessFixture.h"

class SkillTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // The capture starts before the managers are added, so Logged can also find what they write
    // while being added.
    log = std::make_unique<LogCapture>();
    player = &scene().CreateGameObject("PlayerManager").AddComponent<PlayerManager>();
    skills = &scene().CreateGameObject("SkillManager").AddComponent<SkillManager>();
  }
  void TearDown() override {
    log.reset();
    HeadlessTest::TearDown();
  }

  // Writes the field directly, so a test sets the balance without going through a PlayerManager
  // method.
  void SetCoin(float coin) { player->mPlayerData.mCoin = coin; }

  static Skill Row(int id, int rewardType, float amount, std::array<int, 4> ratios, int limit = 0) {
    Skill s;
    s.id = id;
    s.rewardType = rewardType;
    s.rewardAmount = amount;
    s.ratio_1 = ratios[0];
    s.ratio_2 = ratios[1];
    s.ratio_3 = ratios[2];
    s.ratio_4 = ratios[3];
    s.today_limit_times = limit;
    return s;
  }

  static std::vector<int> Ids(const std::vector<Skill>& list) {
    std::vector<int> ids;
    for (const Skill& s : list) ids.push_back(s.id);
    return ids;
  }

  bool Logged(const std::string& part) const { return log->Has(part); }

  PlayerManager* player = nullptr;
  SkillManager* skills = nullptr;
  std::unique_ptr<LogCapture> log;
};
