#pragma once
// The real game scene, headless; the board fills itself at the first frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/GameCanvasController.h"
#include "board/MoneyController.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "player/PlayerManager.h"
#include "pots/SkillManager.h"
#include "support/HeadlessFixture.h"

class BoardTest : public testsupport::HeadlessTest {
 protected:
  using Canvas = GameCanvasController;
  static constexpr int kCells = Canvas::ROW * Canvas::COL;
  static constexpr int kPhysicsFramesPerStep = 1;  // a 1/60 s frame runs at most one 0.02 s step

  void SetUp() override;
  void TearDown() override;

  // Builds the scene; `beforeStart` may change the player record before the board's first frame.
  void StartBoard(const std::function<void(PlayerManager&)>& beforeStart = {});

  GameCanvasController& board() { return *mBoard; }
  PlayerManager& pm() { return *PlayerManager::Instance(); }
  SkillManager& skills() { return *SkillManager::Instance(); }

  // Live item objects under the item parent.
  std::vector<engine::GameObject*> Items();
  std::vector<engine::GameObject*> Balls();
  MoneyController* Brick(int index);
  engine::GameObject* Obstacle(int index);
  int CountObjectsNamed(const std::string& name);

  // Every item cell has exactly its object, at the cell's place; no object stands elsewhere.
  void ExpectGridInvariant();
  // The first break of that invariant, or "" when it holds. With `missing`, brick cells whose
  // object is still to come (a staggered rewrite builds them one by one) are listed there instead.
  std::string GridViolation(std::vector<int>* missing = nullptr);

  // Empties the board (no refill) and then puts `tag` items on the given cells.
  void ClearBoard();
  void Place(int index, int tag);
  // Fills brick cells with token bricks, in grid order, until `emptyBrickCells` are left.
  void FillLeaving(int emptyBrickCells);

  // Runs physics steps (each frame of the fixture is 1/60 s; steps fall on 5 of every 6 frames).
  void StepPhysics(int steps);
  void Touch(engine::Vec2 pixel);

 private:
  GameCanvasController* mBoard = nullptr;
};
