/*
 * Builds the real game scene for board tests, puts chosen items on its cells, runs it by frames or
 * physics steps and reads the result back. StartBoard() has to come before any helper that goes
 * through board(), because it sets mBoard. A typical test then empties the board with
 * ClearBoard(), lays it out with Place() or FillLeaving(), advances time and ends with
 * ExpectGridInvariant(), which compares the grid's values with the live objects.
 */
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
  // Has to stay between building the scene and the first frame: the board fills itself in that
  // frame and reads the player record as it then stands.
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
  // Coin and token bricks share one name prefix, so asking for COIN_TAG finds a token brick as
  // well; tests use this to set a token brick's hit points.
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

void BoardTest::ExpectGridInvariant() { EXPECT_EQ(GridViolation(), ""); }

std::string BoardTest::GridViolation(std::vector<int>* missing) {
  int itemCells = 0;
  for (int i = 0; i < kCells; ++i) {
    const int layout = Canvas::LAYOUT[i / Canvas::COL][i % Canvas::COL];
    const int value = board().GetItemsDataWithIndex(i);
    const std::string cell = "cell " + std::to_string(i) + " (value " + std::to_string(value) + "): ";
    if (layout == Canvas::BLOCKED_CELL && value != Canvas::BLOCKED_CELL)
      return cell + "a blocked cell is used";
    if (layout == Canvas::EDGE_CELL && value == Canvas::OBSTACLE_TAG)
      return cell + "an obstacle on an edge cell";
    const bool brick = value == Canvas::COIN_TAG || value == Canvas::TOKEN_TAG;
    const bool obstacle = value == Canvas::OBSTACLE_TAG;
    if (!brick && !obstacle && value != layout) return cell + "an empty cell lost its layout value";
    itemCells += brick || obstacle;
    const int bricks = CountObjectsNamed(Canvas::BRICK_PREFIX + std::to_string(i));
    // A brick still to be built is listed and taken off the expected total, or the final count
    // would fail. Two objects on one cell are still reported.
    if (missing && brick && bricks == 0) {
      missing->push_back(i);
      --itemCells;
      continue;
    }
    if (bricks != (brick ? 1 : 0)) return cell + std::to_string(bricks) + " brick objects";
    if (CountObjectsNamed(Canvas::OBSTACLE_PREFIX + std::to_string(i)) != (obstacle ? 1 : 0))
      return cell + "obstacle objects do not match the grid";
    engine::GameObject* item = board().FindItemObject(i, value);
    if (!item) continue;
    if (item->transform().localPosition().xy() != board().GetCellPosition(i))
      return cell + "item off its cell";
    if (brick) {
      auto* money = item->GetComponent<MoneyController>();
      if (!money) return cell + "brick without its controller";
      if (money->type != value || money->mIndex != i) return cell + "brick's type or index differs";
    }
  }
  // Catches strays that the name counts per cell cannot see, such as an object whose name belongs
  // to no cell.
  if (static_cast<int>(Items().size()) != itemCells)
    return std::to_string(Items().size()) + " item objects for " + std::to_string(itemCells) + " item cells";
  return "";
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
  // With 49 cells open and 9 to leave, k runs from 0 to 39 and 40 bricks are placed. Asking to
  // leave more than are open places nothing.
  for (int k = 0; k + emptyBrickCells < static_cast<int>(cells.size()); ++k)
    Place(cells[k], Canvas::TOKEN_TAG);
}

void BoardTest::StepPhysics(int steps) {
  // Counts steps, not frames, since some frames run no step: 125 steps are 2.5 s, or about 150
  // frames.
  const long long until = engine::Time::fixedStepCount + steps;
  while (engine::Time::fixedStepCount < until) StepFrames(1);
}

void BoardTest::Touch(engine::Vec2 pixel) {
  engine::Input::FeedPointerDown(pixel);
  StepFrames(1);
  engine::Input::FeedPointerUp(pixel);
  StepFrames(1);
}
