// How balls move on the real board: with each other, on brick tops, from a multi-ball prize.
#include <algorithm>

#include "board/BoardFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "scene/BoardScene.h"
#include "scene/BoardTemplates.h"

namespace {
constexpr float kRadius = scene::BoardTuning::BALL_RADIUS;

float SmallestGap(const std::vector<engine::GameObject*>& balls) {
  float smallest = 1e9f;
  for (size_t i = 0; i < balls.size(); ++i)
    for (size_t j = i + 1; j < balls.size(); ++j)
      smallest = std::min(
          smallest, (balls[i]->transform().localPosition() - balls[j]->transform().localPosition()).Length() -
                        2 * kRadius);
  return smallest;
}

// The bell prize drops 20 balls within 11 units of each other. The solver pushes them apart
// without throwing any: none moves faster than a free fall, none leaves the board, and once the
// first bricks have scattered them (about a second) no two overlap by more than a collision does.
TEST_F(BoardTest, MultiBallsThatStartOverlappingSeparateCleanly) {
  StartBoard();
  board().StartMultiBall(20);
  std::vector<engine::Ref<engine::GameObject>> balls;
  for (auto* ball : Balls()) balls.emplace_back(ball);
  ASSERT_EQ(balls.size(), 20u);
  EXPECT_LT(SmallestGap(Balls()), -30.f);  // they start almost on top of each other
  float fastest = 0;
  for (int step = 0; step < 60; ++step) {
    StepPhysics(1);
    for (auto& ball : balls)
      if (ball) {
        fastest = std::max(fastest, ball->GetComponent<engine::Rigidbody2D>()->velocity().Length());
        EXPECT_LT(std::abs(ball->transform().localPosition().x), scene::BoardLayout::HALF_WIDTH);
      }
  }
  EXPECT_GT(SmallestGap(Balls()), -kRadius / 2);  // apart, but for a brief overlap in a collision
  EXPECT_LT(fastest, 12.f);                       // m/s; a free fall from the release height reaches 20
}

TEST_F(BoardTest, BallsCollideWithEachOther) {
  StartBoard();
  ClearBoard();
  engine::Ref<engine::GameObject> lower(board().CreateBall({0, 0}));
  StepPhysics(20);
  engine::Ref<engine::GameObject> upper(board().CreateBall({0, 0}));
  float closest = 1e9f;
  for (int step = 0; step < 60 && lower && upper; ++step) {
    StepPhysics(1);
    if (lower && upper)
      closest = std::min(closest,
                         (lower->transform().localPosition() - upper->transform().localPosition()).Length());
  }
  EXPECT_GT(closest, 2 * kRadius - 1);
}

// A ball that lands square on a flat brick top does not stay there: it keeps hitting the brick
// until the brick breaks, then falls on.
TEST_F(BoardTest, BallLandingOnABrickTopBreaksItAndFallsOn) {
  StartBoard();
  ClearBoard();
  const int cell = 3 * Canvas::COL + 3;
  Place(cell, Canvas::COIN_TAG);
  engine::Ref<engine::GameObject> brick(board().FindItemObject(cell, Canvas::COIN_TAG));
  engine::Ref<engine::GameObject> ball(board().CreateBall({board().GetCellPosition(cell).x, 0}));
  AdvanceSeconds(3);
  EXPECT_FALSE(brick);
  EXPECT_FALSE(ball);  // a pot caught it
}
}  // namespace
