// The continuous refill and the board-wide rewrites of skills and prizes.
#include <algorithm>
#include <memory>

#include "board/GameCanvasController.h"
#include "board/MoneyController.h"
#include "common/GameTool.h"
#include "engine/assets/Prefabs.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "player/PlayerManager.h"

namespace {
// All delays here are in seconds; the stagger is the gap between two coins built one after the
// other by ChangeAllToCoinBrick.
constexpr float kStaggerStep = 0.02f;
// The bomb delays all run from the call of BombAllItems and must keep this order: the board is
// emptied at 0.5, the refill is allowed again at 1.4, 0.9 after the blast, and the effect object
// goes at 1.5.
constexpr float kBombBlastDelay = 0.5f;
constexpr float kBombRecoverDelay = 1.4f;
constexpr float kBombRemoveDelay = 1.5f;
}  // namespace

// Adds at most one brick per call. It does not look at mRecoverBrickEnable, so a caller has to
// honour that flag itself.
void GameCanvasController::RecoverBrick() {
  auto* player = PlayerManager::Instance();
  if (!player) return;
  const int freeCells = GetItemCountWithTag(FREE_CELL);
  const int rewardCells = freeCells + GetItemCountWithTag(EDGE_CELL);  // free or edge
  if (rewardCells < RECOVER_MIN_EMPTY) return;
  // Obstacles go on free cells only, so with none free they are barred even if edge cells remain;
  // the draw below then never picks from an empty range.
  const bool obstaclesBarred =
      GetItemCountWithTag(OBSTACLE_TAG) > RECOVER_MAX_OBSTACLES || freeCells == 0 || !mRecoverObstacles;

  // A roll of 85 asks for an obstacle, 70 for a coin and 50 gives a token. A barred obstacle or a
  // coin without allowance falls back to a token, so the call still places something.
  const int r = engine::Random::Range(1, 101);
  int tag = TOKEN_TAG;
  if (r > 80)
    tag = obstaclesBarred ? TOKEN_TAG : OBSTACLE_TAG;
  else if (r > 60)
    tag = player->GetPlayerCanPutCoinBrick() >= 1 ? COIN_TAG : TOKEN_TAG;

  // Charged by the final tag, not by the roll: a coin roll that fell back to a token costs the
  // player nothing.
  if (tag == COIN_TAG) player->SetPlayerPutInCoinBrick(player->GetPlayerPutInCoinBrick() - 1);
  if (tag == OBSTACLE_TAG) {
    const int index = NthCellWith(engine::Random::Range(0, freeCells), FREE_CELL, FREE_CELL);
    setItemsDataWithIndex(index, OBSTACLE_TAG);
    createObstacle(GetCellPosition(index), index);
  } else {
    // The upper bound and the two tags belong together: rewardCells counts free and edge cells, so
    // the n-th cell must be sought among both. The obstacle branch pairs freeCells with FREE_CELL
    // alone.
    const int index = NthCellWith(engine::Random::Range(0, rewardCells), FREE_CELL, EDGE_CELL);
    setItemsDataWithIndex(index, tag);
    CreateReward(tag, GetCellPosition(index), index, true);
  }
}

// Takes empty cells first and makes up the shortfall from tokens: with amount 5 and 3 empty cells,
// 2 tokens are replaced. If the tokens run out too, fewer coins are placed.
void GameCanvasController::AddCoinBrickToScene(int amount) {
  std::vector<int> cells = GetRewardEmptyItemIndexList();
  const int empty = static_cast<int>(cells.size());
  if (empty < amount) {
    std::vector<MoneyController*> tokens;
    for (int index : GetIndexListWithTag(TOKEN_TAG))
      if (auto* brick = FindItemObject(index, TOKEN_TAG))
        if (auto* money = brick->GetComponent<MoneyController>()) tokens.push_back(money);
    // Lowest hit points first, so the tokens given up are those with the least left to pay.
    std::sort(tokens.begin(), tokens.end(), [](auto* a, auto* b) { return a->hp < b->hp; });
    for (int i = 0; i < amount - empty && i < static_cast<int>(tokens.size()); ++i)
      cells.push_back(tokens[i]->mIndex);
  }
  for (int i = 0; i < amount && i < static_cast<int>(cells.size()); ++i) {
    const int index = cells[i];
    // Read before the cell is overwritten, because the removal needs the old tag to name the
    // object.
    const int value = GetItemsDataWithIndex(index);
    if (value != FREE_CELL) RemoveItemObject(index, value);
    setItemsDataWithIndex(index, COIN_TAG);
    CreateReward(COIN_TAG, GetCellPosition(index), index, true);
  }
}

// Works in two passes: the first marks the cells as coins at once, the second builds the bricks
// one by one. Between the two a cell can hold COIN_TAG without an object.
void GameCanvasController::ChangeAllToCoinBrick() {
  for (int index = 0; index < ROW * COL; ++index) {
    const int value = GetItemsDataWithIndex(index);
    if (IsItem(value)) {
      if (auto* item = FindItemObject(index, value)) {
        engine::Destroy(*item);
        setItemsDataWithIndex(index, COIN_TAG);
      }
    } else if (value == FREE_CELL || value == EDGE_CELL) {
      setItemsDataWithIndex(index, COIN_TAG);
    }
  }
  int k = 0;
  for (int index : GetIndexListWithTag(COIN_TAG)) {
    // A later rewrite may have taken the cell meanwhile: build only onto a coin cell still bare.
    auto build = [this, index] {
      if (GetItemsDataWithIndex(index) == COIN_TAG && !FindItemObject(index, COIN_TAG))
        CreateReward(COIN_TAG, GetCellPosition(index), index, true);
    };
    // The first coin has no delay and the eleventh waits 10 * 0.02 = 0.2 seconds, so the board
    // fills in index order.
    StartCoroutine(GameTool::DelayToInvoke(build, static_cast<float>(k++) * kStaggerStep));
  }
}

// Swaps the obstacles within the call, without the stagger of ChangeAllToCoinBrick.
void GameCanvasController::ChangeObstacleToToken() {
  for (int index : GetIndexListWithTag(OBSTACLE_TAG)) {
    setItemsDataWithIndex(index, TOKEN_TAG);
    if (auto* obstacle = FindItemObject(index, OBSTACLE_TAG)) {
      engine::Destroy(*obstacle);
      CreateReward(TOKEN_TAG, GetCellPosition(index), index, true);
    }
  }
}

// Goes through SetHp rather than writing hp, so that the opacity follows the restored value. Full
// tokens are skipped.
void GameCanvasController::RecoverAllTokenHP() {
  for (int index : GetIndexListWithTag(TOKEN_TAG))
    if (auto* brick = FindItemObject(index, TOKEN_TAG))
      if (auto* money = brick->GetComponent<MoneyController>(); money && money->HP_MAX > money->hp)
        money->SetHp(money->HP_MAX);
}

void GameCanvasController::ChangeNotMoneyToMoney() {
  // Drawn once, before the loop, so the cells changed by one call become one kind: all coins or
  // all tokens.
  const int tag = engine::Random::Range(1, 101) > 60 ? COIN_TAG : TOKEN_TAG;
  for (int index = 0; index < ROW * COL; ++index) {
    const int value = GetItemsDataWithIndex(index);
    if (value != OBSTACLE_TAG && value != FREE_CELL && value != EDGE_CELL) continue;
    setItemsDataWithIndex(index, tag);
    RemoveItemObject(index, OBSTACLE_TAG);
    CreateReward(tag, GetCellPosition(index), index, true);
  }
}

void GameCanvasController::BombAllItems() {
  engine::Ref<engine::GameObject> bomb =
      engine::Prefabs::Instantiate(scene(), BOMB_EFFECT_TEMPLATE, &gameObject());
  if (bomb) {
    bomb->SetName(BOMB_EFFECT_NAME);
    bomb->transform().SetLocalPosition({0, 0, 0});
  }
  StartCoroutine(GameTool::DelayToInvoke([this] { BombBlast(); }, kBombBlastDelay));
  StartCoroutine(GameTool::DelayToInvoke([this] { mRecoverBrickEnable = true; }, kBombRecoverDelay));
  // The lambda holds its own Ref and tests it when the delay ends, so an effect that has gone by
  // then is not destroyed again.
  StartCoroutine(GameTool::DelayToInvoke(
      [bomb] {
        if (bomb) engine::Destroy(*bomb.get());
      },
      kBombRemoveDelay));
  mRecoverBrickEnable = false;
}

void GameCanvasController::BombBlast() {
  for (int index = 0; index < ROW * COL; ++index) {
    const int value = GetItemsDataWithIndex(index);
    engine::GameObject* item = FindItemObject(index, value);
    if (!item) continue;
    // Kill pays the player for the whole hit points left: a token with 3 pays 3 * 5 = 15 times its
    // multiplier. Obstacles pay nothing and are only removed below.
    if (value != OBSTACLE_TAG)
      if (auto* money = item->GetComponent<MoneyController>()) money->Kill();
    // The cell is emptied whatever the hit did: a brick that outlived it (in its pause after a
    // hit, or with a fraction of a hit point left) goes too, so that no brick stands on a free cell.
    if (item->IsAlive()) engine::Destroy(*item);
    resetItemsData(index);
  }
}

// Unlike BombBlast this hits nothing, so the player earns nothing and no tips appear. A cell
// without an object keeps its value.
void GameCanvasController::ClearAllItems() {
  for (int index = 0; index < ROW * COL; ++index) {
    const int value = GetItemsDataWithIndex(index);
    if (engine::GameObject* item = FindItemObject(index, value)) {
      engine::Destroy(*item);
      resetItemsData(index);
    }
  }
}
