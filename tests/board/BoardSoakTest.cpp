// A long headless run with many balls and every rewrite in between keeps the grid invariant, and
// the balls find their way out.
#include "board/BoardFixture.h"
#include "engine/core/Random.h"

TEST_F(BoardTest, LongRunWithManyBallsKeepsTheGridInvariant) {
  StartBoard([](PlayerManager& pm) { pm.mPlayerData.mCoin = 50; });
  const std::function<void()> rewrites[] = {
      [this] { board().AddCoinBrickToScene(4); },  [this] { board().ChangeObstacleToToken(); },
      [this] { board().RecoverAllTokenHP(); },     [this] { board().ChangeNotMoneyToMoney(); },
      [this] { board().BombAllItems(); },          [this] { board().ChangeAllToCoinBrick(); },
  };
  for (int second = 0; second < 90; ++second) {
    for (int k = 0; k < 3; ++k) board().CreateBall({engine::Random::Range(-480.f, 480.f), 0});
    if (second % 10 == 5) rewrites[(second / 10) % 6]();
    AdvanceSeconds(1);
  }
  // Let pending rewrites and balls finish, then look.
  AdvanceSeconds(12);
  scene().FlushDestroyed();
  ExpectGridInvariant();
  EXPECT_LE(board().GetRewardEmptyItemIndexList().size(), 9u);
  EXPECT_LE(Balls().size(), 3u) << "balls stuck on the board";
}
