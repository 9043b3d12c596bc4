#include "board/BoardFixture.h"

#include "board/BallController.h"
#include "scene/GameScene.h"
#include "ui/CanvasManager.h"

void BoardTest::SetUp() {
  HeadlessTest::SetUp();
  engine::Input::Reset();
  engine::Input::SetScreenSize(1080, 1920);
}

void BoardTest::TearDown() {
  engine::Input::Reset();
  HeadlessTest::TearDown();
}

void BoardTest::StartBoard(const std::function<void(PlayerManager&)>& beforeStart) {
  engine::Scene& s = scene();
  scene::BuildGameScene(s);
  mBoard = s.FindIncludingInactive(CanvasManager::GAME_CANVAS)->GetComponent<GameCanvasController>();
  if (beforeStart) beforeStart(pm());
  StepFrames(1);
}

std::vector<engine::GameObject*> BoardTest::Items() {
  std::vector<engine::GameObject*> out;
  for (engine::GameObject* g : board().GetItemParentTransform()->gameObject().children())
    if (!g->destroyed()) out.push_back(g);
  return out;
}

std::vector<engine::GameObject*> BoardTest::Balls() {
  std::vector<engine::GameObject*> out;
  for (auto* ball : scene().FindObjectsOfType<BallController>()) out.push_back(&ball->gameObject());
  return out;
}

MoneyController* BoardTest::Brick(int index) {
  auto* item = board().FindItemObject(index, Canvas::COIN_TAG);
  return item ? item->GetComponent<MoneyController>() : nullptr;
}

engine::GameObject* BoardTest::Obstacle(int index) {
  return board().FindItemObject(index, Canvas::OBSTACLE_TAG);
}

int BoardTest::CountObjectsNamed(const std::string& name) {
  int n = 0;
  for (auto* g : Items()) n += g->name() == name;
  return n;
}

void BoardTest::ExpectGridInvariant() {
  int itemCells = 0;
  for (int i = 0; i < kCells; ++i) {
    const int layout = Canvas::LAYOUT[i / Canvas::COL][i % Canvas::COL];
    const int value = board().GetItemsDataWithIndex(i);
    const std::string brickName = Canvas::BRICK_PREFIX + std::to_string(i);
    const std::string obstacleName = Canvas::OBSTACLE_PREFIX + std::to_string(i);
    SCOPED_TRACE("cell " + std::to_string(i));
    if (layout == Canvas::BLOCKED_CELL) {
      EXPECT_EQ(value, Canvas::BLOCKED_CELL);
    }
    if (layout == Canvas::EDGE_CELL) {
      EXPECT_NE(value, Canvas::OBSTACLE_TAG);
    }
    const bool brick = value == Canvas::COIN_TAG || value == Canvas::TOKEN_TAG;
    const bool obstacle = value == Canvas::OBSTACLE_TAG;
    if (!brick && !obstacle) {
      EXPECT_EQ(value, layout);
    }
    itemCells += brick || obstacle;
    EXPECT_EQ(CountObjectsNamed(brickName), brick ? 1 : 0);
    EXPECT_EQ(CountObjectsNamed(obstacleName), obstacle ? 1 : 0);
    engine::GameObject* item = board().FindItemObject(i, value);
    if (!item) continue;
    EXPECT_EQ(item->transform().localPosition().xy(), board().GetCellPosition(i));
    if (brick) {
      auto* money = item->GetComponent<MoneyController>();
      ASSERT_NE(money, nullptr);
      EXPECT_EQ(money->type, value);
      EXPECT_EQ(money->mIndex, i);
    }
  }
  EXPECT_EQ(static_cast<int>(Items().size()), itemCells);
}

void BoardTest::ClearBoard() {
  board().SetRecoverBrickEnable(false);
  board().ClearAllItems();
  scene().FlushDestroyed();
}

void BoardTest::Place(int index, int tag) {
  board().setItemsDataWithIndex(index, tag);
  if (tag == Canvas::OBSTACLE_TAG)
    board().createObstacle(board().GetCellPosition(index), index);
  else
    board().CreateReward(tag, board().GetCellPosition(index), index, false);
}

void BoardTest::FillLeaving(int emptyBrickCells) {
  std::vector<int> cells = board().GetRewardEmptyItemIndexList();
  for (int k = 0; k + emptyBrickCells < static_cast<int>(cells.size()); ++k)
    Place(cells[k], Canvas::TOKEN_TAG);
}

void BoardTest::StepPhysics(int steps) {
  const long long until = engine::Time::fixedStepCount + steps;
  while (engine::Time::fixedStepCount < until) StepFrames(1);
}

void BoardTest::Touch(engine::Vec2 pixel) {
  engine::Input::FeedPointerDown(pixel);
  StepFrames(1);
  engine::Input::FeedPointerUp(pixel);
  StepFrames(1);
}
