#pragma once
// The game scene with an empty board (no refill), and handles on its pots.
#include <string>

#include "board/BoardFixture.h"
#include "pots/MovePotController.h"
#include "pots/PotController.h"

class PotTest : public BoardTest {
 protected:
  void StartEmptyBoard() {
    StartBoard();
    ClearBoard();
  }
  engine::GameObject& BottomPot(int potIndex) {
    return *board().gameObject().Find("BottomPot" + std::to_string(potIndex));
  }
  engine::GameObject& PotVisual(engine::GameObject& pot) { return *pot.Find("Visual"); }
  engine::GameObject& MovePot() { return *board().gameObject().Find(GameCanvasController::MOVE_POT_NAME); }
  bool LightOn(engine::GameObject& pot) {
    return PotVisual(pot).Find(PotController::LIGHT_NAME)->activeSelf();
  }
  // A pot skill that pays `coins`, given to bottom pot `potIndex`.
  void GiveCoinSkill(int potIndex, float coins) {
    Skill s;
    s.id = 900;
    s.rewardType = SkillManager::ITEM_COIN;
    s.rewardAmount = coins;
    skills().mPotSkills[SkillManager::convertPotIndex(potIndex)] = s;
  }
  // Steps frames until `done` holds or `seconds` have passed; the seconds it took.
  double StepUntil(const std::function<bool()>& done, double seconds) {
    double t = 0;
    while (!done() && t < seconds) {
      StepFrames(1);
      t += kFrame;
    }
    return t;
  }
};
