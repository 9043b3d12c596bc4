// The grid, its geometry and the initial fill.
#include <algorithm>
#include <map>
#include <set>

#include "board/BoardFixture.h"
#include "engine/core/Random.h"

namespace {
// The three counts of a row add up to its key, for example 25 + 8 + 9 = 42. The largest key, 49,
// is the number of cells that can hold a brick.
struct Fill {
  int tokens, coins, obstacles;
};
// Initial fill sizes by item count a, with coin bricks allowed.
const std::map<int, Fill> kFillTable = {
    {40, {24, 8, 8}}, {41, {24, 8, 9}},  {42, {25, 8, 9}},  {43, {25, 8, 10}}, {44, {26, 8, 10}},
    {45, {27, 9, 9}}, {46, {27, 9, 10}}, {47, {28, 9, 10}}, {48, {28, 9, 11}}, {49, {29, 9, 11}},
};

// Sets the player record so that the board may place the given number of coin bricks. Below 1000
// the coin balance is 101, just over the limit named below, so the stored allowance is what
// counts.
void AllowCoinBricks(PlayerManager& pm, int allowance) {
  pm.mPlayerData.loginDay = 1;
  if (allowance >= 1000) {
    pm.mPlayerData.mCoin = 50;  // at most 100 coins: 1000 bricks whatever is stored
  } else {
    pm.mPlayerData.mCoin = 101;
    pm.mPlayerData.mCurTodayCoinBrick = allowance;
  }
}
}  // namespace

TEST_F(BoardTest, InitialFillFollowsTheSizeTableForEveryItemCount) {
  StartBoard();
  std::set<int> seen;
  // Tries seeds until each of the ten item counts has turned up, giving up after seed 499. Seeding
  // keeps the run repeatable.
  for (uint32_t seed = 1; seen.size() < kFillTable.size() && seed < 500; ++seed) {
    engine::Random::Seed(seed);
    // Needed on every pass, because InitData() takes the placed coin bricks off the allowance: a
    // fill of 40 items leaves 1000 - 8 = 992.
    AllowCoinBricks(pm(), 1000);
    board().InitData();
    const int a = board().mTotalToken + board().mTotalCoin + board().mTotalObstacle;
    ASSERT_TRUE(kFillTable.count(a)) << a;
    const Fill& want = kFillTable.at(a);
    EXPECT_EQ(board().mTotalToken, want.tokens) << a;
    EXPECT_EQ(board().mTotalCoin, want.coins) << a;
    EXPECT_EQ(board().mTotalObstacle, want.obstacles) << a;
    EXPECT_EQ(pm().mPlayerData.mCurTodayCoinBrick, 1000 - want.coins);
    seen.insert(a);
  }
  EXPECT_EQ(seen.size(), kFillTable.size());
}

TEST_F(BoardTest, InitialFillWithASmallAllowanceTradesCoinBricksForTokens) {
  StartBoard();
  struct Case {
    int allowance;
    int coins, storedAfter;
  };
  for (const Case c : {Case{0, 0, 0}, Case{3, 3, 0}}) {
    for (uint32_t seed = 1; seed < 40; ++seed) {
      engine::Random::Seed(seed);
      AllowCoinBricks(pm(), c.allowance);
      board().InitData();
      const int a = board().mTotalToken + board().mTotalCoin + board().mTotalObstacle;
      // For 42 items and an allowance of 3, obstacles are 42 / 5 = 8, coin bricks 3 and tokens 42
      // - 8 - 3 = 31. With no allowance the tokens rise to 34.
      const int fifth = a / 5;
      EXPECT_EQ(board().mTotalCoin, c.coins);
      EXPECT_EQ(board().mTotalObstacle, fifth);
      EXPECT_EQ(board().mTotalToken, a - fifth - c.coins);
      EXPECT_EQ(pm().mPlayerData.mCurTodayCoinBrick, c.storedAfter);
    }
  }
}

TEST_F(BoardTest, InitialBoardKeepsTheLayoutRules) {
  for (uint32_t seed : {1u, 7u, 99u, 2024u}) {
    SCOPED_TRACE(seed);
    RestartScene();
    // Seeded after the restart and before StartBoard(), whose first frame draws the random fill.
    engine::Random::Seed(seed);
    StartBoard([](PlayerManager& pm) { AllowCoinBricks(pm, 1000); });
    ExpectGridInvariant();
    EXPECT_EQ(board().GetItemCountWithTag(Canvas::COIN_TAG), board().mTotalCoin);
    EXPECT_EQ(board().GetItemCountWithTag(Canvas::TOKEN_TAG), board().mTotalToken);
    EXPECT_EQ(board().GetItemCountWithTag(Canvas::OBSTACLE_TAG), board().mTotalObstacle);
    // Coin bricks take the edge cells first, in grid order.
    const std::vector<int> coins = board().GetIndexListWithTag(Canvas::COIN_TAG);
    const std::vector<int> edgeOrder = {1, 6, 9, 15, 16, 23, 25, 31, 32, 39, 42, 46, 48, 55};
    ASSERT_GE(coins.size(), 3u);
    // Compares with as many leading edge cells as there are coin bricks: eight bricks must stand
    // on 1, 6, 9, 15, 16, 23, 25 and 31.
    EXPECT_EQ(std::vector<int>(coins.begin(), coins.end()),
              std::vector<int>(edgeOrder.begin(), edgeOrder.begin() + static_cast<long>(coins.size())));
  }
}

TEST_F(BoardTest, CellGeometry) {
  StartBoard();
  struct Case {
    int index;
    ItemPos cell;
    engine::Vec2 position;
  };
  // With 8 columns, index 20 is 2 * 8 + 4, so row 2, column 4. Columns are 132 apart and rows 171,
  // and odd rows sit 66 further left: x is -462 + 4 * 132 = 66 in row 2 but 0 for the same column
  // in row 5.
  for (const Case& c :
       {Case{0, {0, 0}, {-462, 453}}, Case{15, {1, 7}, {396, 282}}, Case{20, {2, 4}, {66, 111}},
        Case{44, {5, 4}, {0, -402}}, Case{55, {6, 7}, {462, -573}}}) {
    EXPECT_EQ(board().convertIndexToPos(c.index), c.cell) << c.index;
    EXPECT_EQ(board().GetCellPosition(c.index), c.position) << c.index;
  }
}

#ifndef NDEBUG
using BoardDeathTest = BoardTest;
TEST_F(BoardDeathTest, ACellIndexOutsideTheGridStopsDebugBuilds) {
  StartBoard();
  // EXPECT_DEATH runs the call in a child process, so this board lives on for the second check. 56
  // is the first index past the end.
  EXPECT_DEATH(board().GetItemsDataWithIndex(GameCanvasController::ROW * GameCanvasController::COL),
               "board cell index out of range");
  EXPECT_DEATH(board().setItemsDataWithIndex(-1, 0), "board cell index out of range");
}
#endif

TEST_F(BoardTest, ResetEdgeCellReturnsItToTheBrickOnlyList) {
  StartBoard();
  ClearBoard();
  Place(9, Canvas::TOKEN_TAG);
  auto contains = [](const std::vector<int>& v, int x) {
    return std::find(v.begin(), v.end(), x) != v.end();
  };
  EXPECT_FALSE(contains(board().GetRewardEmptyItemIndexList(), 9));
  board().resetItemsData(9);
  EXPECT_EQ(board().GetItemsDataWithIndex(9), Canvas::EDGE_CELL);
  EXPECT_TRUE(contains(board().GetRewardEmptyItemIndexList(), 9));
  // Index 9 is an edge cell, which may hold a brick but no obstacle, so it is missing from the
  // list of free cells.
  EXPECT_FALSE(contains(board().GetEmptyItemIndexList(), 9));
  // The layout has 35 free cells, 14 edge cells and 7 blocked ones.
  board().resetItemsData(9);
  board().ClearAllItems();
  // 35 + 14 = 49 cells can take a brick, and the 7 blocked ones complete the 7 * 8 = 56 cells of
  // the grid.
  EXPECT_EQ(board().GetEmptyItemIndexList().size(), 35u);
  EXPECT_EQ(board().GetRewardEmptyItemIndexList().size(), 49u);
  EXPECT_EQ(board().GetItemCountWithTag(Canvas::BLOCKED_CELL), 7);
}
