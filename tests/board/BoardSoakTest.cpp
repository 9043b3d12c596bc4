// A long headless run with many balls and every rewrite in between keeps the grid invariant, and
// the balls find their way out.
#include "board/BoardFixture.h"
#include "engine/core/Random.h"
#include "scene/BoardTemplates.h"

TEST_F(BoardTest, LongRunWithManyBallsKeepsTheGridInvariant) {
  StartBoard([](PlayerManager& pm) { pm.mPlayerData.mCoin = 50; });
  const std::function<void()> rewrites[] = {
      [this] { board().AddCoinBrickToScene(4); }, [this] { board().ChangeObstacleToToken(); },
      [this] { board().RecoverAllTokenHP(); },    [this] { board().ChangeNotMoneyToMoney(); },
      [this] { board().BombAllItems(); },         [this] { board().ChangeAllToCoinBrick(); },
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

// The board steps without time-of-impact solving: that is safe only while no ball moves its own
// diameter in one step, which a free fall from the release height to the floor would show first.
TEST_F(BoardTest, NoBallMovesItsOwnDiameterInOneStep) {
  StartBoard();
  board().mRecoverBrickEnable = false;
  ClearBoard();
  engine::Ref<engine::GameObject> ball(board().CreateBall({0, 0}));
  float fastest = 0;
  engine::Vec3 last = ball->transform().localPosition();
  for (int step = 0; step < 500 && ball; ++step) {
    StepPhysics(1);
    if (!ball) break;
    const engine::Vec3 now = ball->transform().localPosition();
    fastest = std::max(fastest, (now - last).Length());
    last = now;
  }
  EXPECT_GT(fastest, 20.f);  // it did fall the whole way
  EXPECT_LT(fastest, 2 * scene::BoardTuning::BALL_RADIUS);
}
