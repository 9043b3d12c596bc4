// The refill and the board-wide rewrites keep the grid invariant and follow their rules.
#include <algorithm>
#include <set>

#include "board/BoardFixture.h"
#include "engine/core/Random.h"

namespace {
int CountBricks(GameCanvasController& b) {
  return b.GetItemCountWithTag(GameCanvasController::COIN_TAG) +
         b.GetItemCountWithTag(GameCanvasController::TOKEN_TAG);
}
}  // namespace

class RewriteTest : public BoardTest {
 protected:
  // Leaves each test with an empty board and the refill switched off, so a test decides itself
  // what stands on the grid and when refilling begins.
  void SetUp() override {
    BoardTest::SetUp();
    StartBoard();
    ClearBoard();
  }
  int EmptyBrickCells() { return static_cast<int>(board().GetRewardEmptyItemIndexList().size()); }
};

TEST_F(RewriteTest, RefillAddsOneItemPerStepDownToNineEmptyCells) {
  // The board is already at the limit of nine empty cells, so five steps must add nothing.
  FillLeaving(9);
  board().SetRecoverBrickEnable(true);
  StepPhysics(5);
  EXPECT_EQ(EmptyBrickCells(), 9);

  ClearBoard();
  // ClearBoard() has just switched the refill off, so the 13 open cells stay open until it is
  // enabled again. One item per step then gives 12, 11, 10 and 9.
  FillLeaving(13);
  board().SetRecoverBrickEnable(true);
  for (int left = 12; left >= 9; --left) {
    StepPhysics(1);
    EXPECT_EQ(EmptyBrickCells(), left);
  }
  StepPhysics(3);
  EXPECT_EQ(EmptyBrickCells(), 9);
  ExpectGridInvariant();
}

TEST_F(RewriteTest, RefillPlacesNoObstacleWhileObstaclesAreBarred) {
  struct Case {
    const char* what;
    std::function<void()> setup;
  };
  const Case cases[] = {
      {"ten obstacles",
       [this] {
         const auto freeCells = board().GetEmptyItemIndexList();
         for (int k = 0; k < 10; ++k) Place(freeCells[k], Canvas::OBSTACLE_TAG);
       }},
      {"switched off", [this] { board().SetRecoverObstacles(false); }},
      {"no free cell",
       [this] {
         // Takes up the 35 free cells and leaves the 14 edge cells, where an obstacle may not
         // stand. The refill can still add five bricks to get down to nine.
         for (int cell : board().GetEmptyItemIndexList()) Place(cell, Canvas::TOKEN_TAG);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearBoard();
    // Undoes the "switched off" case, which would otherwise bar obstacles in the case after it and
    // hide what that one checks.
    board().SetRecoverObstacles(true);
    c.setup();
    const int obstacles = board().GetItemCountWithTag(Canvas::OBSTACLE_TAG);
    board().SetRecoverBrickEnable(true);
    // More than enough to settle: an empty board needs 49 - 9 = 40 steps, and the other two setups
    // need fewer.
    StepPhysics(60);
    EXPECT_EQ(board().GetItemCountWithTag(Canvas::OBSTACLE_TAG), obstacles);
    EXPECT_EQ(EmptyBrickCells(), 9);
    ExpectGridInvariant();
  }
}

TEST_F(RewriteTest, RefillDrawsObstaclesAndCoinBricksWhenAllowed) {
  pm().mPlayerData.mCoin = 50;  // 1000 coin bricks allowed
  board().SetRecoverBrickEnable(true);
  // An empty board has 49 open cells, so 40 steps of one item each bring it exactly to nine.
  StepPhysics(40);
  EXPECT_GT(board().GetItemCountWithTag(Canvas::OBSTACLE_TAG), 0);
  EXPECT_GT(board().GetItemCountWithTag(Canvas::COIN_TAG), 0);
  EXPECT_GT(board().GetItemCountWithTag(Canvas::TOKEN_TAG), 0);
  ExpectGridInvariant();
}

TEST_F(RewriteTest, RefillWithoutAllowancePlacesNoCoinBrickAndKeepsTheAllowance) {
  pm().mPlayerData.loginDay = 15;
  pm().mPlayerData.mCoin = 500;
  // A stored allowance of 7 must neither yield coin bricks with this login day and balance nor be
  // used up by the token bricks placed instead.
  pm().mPlayerData.mCurTodayCoinBrick = 7;
  board().SetRecoverBrickEnable(true);
  StepPhysics(40);
  EXPECT_EQ(board().GetItemCountWithTag(Canvas::COIN_TAG), 0);
  EXPECT_EQ(pm().mPlayerData.mCurTodayCoinBrick, 7);
  EXPECT_EQ(EmptyBrickCells(), 9);
}

TEST_F(RewriteTest, AddCoinBricksFillsEmptyCellsFirstThenReplacesTheWeakestTokens) {
  FillLeaving(5);
  const std::vector<int> empty = board().GetRewardEmptyItemIndexList();
  // A request for zero bricks must leave the grid as it was.
  board().AddCoinBrickToScene(0);
  EXPECT_EQ(EmptyBrickCells(), 5);
  board().AddCoinBrickToScene(3);
  // The list was taken before the call, so it still names the cells that were open, and the first
  // three in grid order must now hold coins.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(board().GetItemsDataWithIndex(empty[k]), Canvas::COIN_TAG);
  EXPECT_EQ(EmptyBrickCells(), 2);
  scene().FlushDestroyed();
  ExpectGridInvariant();

  ClearBoard();
  FillLeaving(1);
  const int lastEmpty = board().GetRewardEmptyItemIndexList()[0];
  const std::vector<int> tokens = board().GetIndexListWithTag(Canvas::TOKEN_TAG);
  // One cell is open and three bricks are asked for, so two tokens have to give way. The tokens at
  // 1 and 2 hit points are not first in grid order, which shows that the choice goes by hit
  // points.
  Brick(tokens[4])->SetHp(1);
  Brick(tokens[7])->SetHp(2);
  board().AddCoinBrickToScene(3);
  scene().FlushDestroyed();
  EXPECT_EQ(board().GetItemsDataWithIndex(lastEmpty), Canvas::COIN_TAG);
  EXPECT_EQ(board().GetItemsDataWithIndex(tokens[4]), Canvas::COIN_TAG);
  EXPECT_EQ(board().GetItemsDataWithIndex(tokens[7]), Canvas::COIN_TAG);
  EXPECT_EQ(board().GetItemCountWithTag(Canvas::COIN_TAG), 3);
  // The coin brick starts with full hit points and does not inherit the 1 left on the token it
  // replaced.
  EXPECT_FLOAT_EQ(Brick(tokens[4])->GetHp(), Brick(tokens[4])->HP_MAX);
  ExpectGridInvariant();
}

TEST_F(RewriteTest, ObstaclesToTokensThenHealingLeavesOnlyFullTokenBricks) {
  const auto freeCells = board().GetEmptyItemIndexList();
  for (int k = 0; k < 6; ++k) Place(freeCells[k], Canvas::OBSTACLE_TAG);
  for (int k = 6; k < 12; ++k) Place(freeCells[k], Canvas::TOKEN_TAG);
  Brick(freeCells[6])->SetHp(1);
  // The six obstacles join the six tokens placed above, giving 12, and the healing that follows
  // has to restore the one brick lowered to 1 hit point.
  board().ChangeObstacleToToken();
  board().RecoverAllTokenHP();
  scene().FlushDestroyed();
  EXPECT_EQ(board().GetItemCountWithTag(Canvas::OBSTACLE_TAG), 0);
  EXPECT_EQ(board().GetItemCountWithTag(Canvas::TOKEN_TAG), 12);
  for (int cell : board().GetIndexListWithTag(Canvas::TOKEN_TAG))
    EXPECT_FLOAT_EQ(Brick(cell)->GetHp(), Brick(cell)->HP_MAX);
  ExpectGridInvariant();
}

TEST_F(RewriteTest, NotMoneyToMoneyMakesEveryOtherCellABrickOfOneKind) {
  for (uint32_t seed : {3u, 4u, 5u, 6u}) {
    ClearBoard();
    engine::Random::Seed(seed);
    const auto freeCells = board().GetEmptyItemIndexList();
    for (int k = 0; k < 5; ++k) Place(freeCells[k], Canvas::OBSTACLE_TAG);
    Place(freeCells[5], Canvas::COIN_TAG);
    Place(freeCells[6], Canvas::TOKEN_TAG);
    board().ChangeNotMoneyToMoney();
    scene().FlushDestroyed();
    std::set<int> kinds;
    for (int i = 0; i < kCells; ++i) {
      const int v = board().GetItemsDataWithIndex(i);
      EXPECT_TRUE(v == Canvas::BLOCKED_CELL || v == Canvas::COIN_TAG || v == Canvas::TOKEN_TAG) << i;
      // The two bricks placed beforehand keep their own kind, so they are left out. The remaining
      // cells, edge cells included, must share one kind, and either kind passes.
      if (i != freeCells[5] && i != freeCells[6] && v != Canvas::BLOCKED_CELL) kinds.insert(v);
    }
    EXPECT_EQ(kinds.size(), 1u);
    ExpectGridInvariant();
  }
}

TEST_F(RewriteTest, AllToCoinBricksAppearOneAfterAnotherAndTwiceMakesNoDuplicates) {
  FillLeaving(20);
  Place(board().GetEmptyItemIndexList()[0], Canvas::OBSTACLE_TAG);
  board().ChangeAllToCoinBrick();
  // The grid values change at once while the objects follow over time. The second call therefore
  // meets cells marked as coin bricks that have no object yet, and must not lead to two objects on
  // one cell.
  board().ChangeAllToCoinBrick();  // again, before the first round is built
  EXPECT_EQ(board().GetItemCountWithTag(Canvas::COIN_TAG), 49);
  AdvanceSeconds(0.5);
  // Taken in the middle of the build to show that the bricks come in gradually, neither all at
  // once nor only at the end.
  const int halfway = static_cast<int>(Items().size());
  EXPECT_GT(halfway, 10);
  EXPECT_LT(halfway, 49);
  AdvanceSeconds(0.6);
  ExpectGridInvariant();
  EXPECT_EQ(static_cast<int>(Items().size()), 49);
}

TEST_F(RewriteTest, BombStopsTheRefillBreaksEverythingAndPaysTheHitPointsLeft) {
  const auto freeCells = board().GetEmptyItemIndexList();
  for (int k = 0; k < 4; ++k) Place(freeCells[k], Canvas::OBSTACLE_TAG);
  const auto edges = board().GetIndexListWithTag(Canvas::EDGE_CELL);
  for (int k = 0; k < 4; ++k) Place(edges[k], Canvas::COIN_TAG);
  for (int k = 4; k < 8; ++k) Place(edges[k], Canvas::TOKEN_TAG);
  Brick(edges[0])->SetHp(2);
  const float coins = pm().GetPlayerCoin(), tokens = pm().GetPlayerToken();
  // Switched on so that the check after the bomb can see it being switched off.
  board().SetRecoverBrickEnable(true);

  board().BombAllItems();
  EXPECT_FALSE(board().mRecoverBrickEnable);
  EXPECT_NE(board().gameObject().Find(Canvas::BOMB_EFFECT_NAME), nullptr);
  AdvanceSeconds(0.4);
  // The hit pays for one hit point, 5 tokens, and the brick's other two are lost. The three
  // untouched token bricks pay 3 * 5 each, so tokens rise by 5 + 45 = 50.
  Brick(edges[4])->beHit(1);  // still in its pause at the blast: it goes without paying again
  AdvanceSeconds(0.05);
  // At 0.45 s the 4 obstacles, 4 coin bricks and 4 token bricks are still there; by 0.55 s they
  // must be gone.
  EXPECT_EQ(Items().size(), 12u);
  AdvanceSeconds(0.1);
  EXPECT_TRUE(Items().empty());
  // The coin brick lowered to 2 hit points pays for 2 and the three full ones for 3 each: 11 *
  // 0.05 = 0.55.
  EXPECT_NEAR(pm().GetPlayerCoin() - coins, (2 + 3 + 3 + 3) * 0.05f, 1e-4);
  EXPECT_FLOAT_EQ(pm().GetPlayerToken() - tokens, 5 + (3 + 3 + 3) * 5);
  ExpectGridInvariant();
  AdvanceSeconds(0.8);  // 1.35 s: still no refill
  EXPECT_TRUE(Items().empty());
  // Reaches 1.45 s, when the refill is running again while the bomb effect is still present. The
  // effect has to be gone by 1.55 s.
  AdvanceSeconds(0.1);
  EXPECT_FALSE(Items().empty());
  EXPECT_NE(board().gameObject().Find(Canvas::BOMB_EFFECT_NAME), nullptr);
  AdvanceSeconds(0.1);
  EXPECT_EQ(board().gameObject().Find(Canvas::BOMB_EFFECT_NAME), nullptr);
}

TEST_F(RewriteTest, ClearAllItemsPaysNothing) {
  FillLeaving(0);
  const float tokens = pm().GetPlayerToken();
  // Unlike BombAllItems(), this removes 49 full token bricks without crediting the player, so the
  // balance is compared exactly.
  board().ClearAllItems();
  scene().FlushDestroyed();
  EXPECT_TRUE(Items().empty());
  EXPECT_EQ(CountBricks(board()), 0);
  EXPECT_EQ(pm().GetPlayerToken(), tokens);
  ExpectGridInvariant();
}
