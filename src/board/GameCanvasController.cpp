// The grid, its look-ups, item creation and the board's start-up.
#include "board/GameCanvasController.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "board/MoneyController.h"
#include "common/GameTool.h"
#include "common/NotificationCenter.h"
#include "common/ThemedSprite.h"
#include "engine/assets/Prefabs.h"
#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "player/PlayerManager.h"
#include "ui/CanvasManager.h"

namespace {
constexpr const char* DID_CHANGED_THEME = "DidChangedTheme";

// A board item's name: its prefix and cell index ("Brick12").
std::string ItemName(const char* prefix, int index) {
  std::string name(prefix);
  // Room for the longest 32-bit int, a sign and ten digits, so to_chars cannot fail here. It
  // writes no terminator, so the length comes from the end pointer.
  char digits[12];
  const char* end = std::to_chars(digits, digits + sizeof digits, index).ptr;
  name.append(digits, static_cast<size_t>(end - digits));
  return name;
}
}  // namespace

// Only ties the name to its handler. Start subscribes the board under the same name, so the two
// must stay equal.
void GameCanvasController::Awake() {
  AddHandler(DID_CHANGED_THEME, [this](Notification& n) { DidChangedTheme(n.sender.get()); });
}

void GameCanvasController::Start() {
  // The order matters: InitData sets the totals the next two steps read, and obstacles go on the
  // free cells that the bricks have left.
  InitData();
  InitRewards();
  InitObstacles();
  StartCoroutine(InitSlots());
  InvokeRepeating([this] { OnUpdateBallRecover(); }, 0, 1);
  if (auto* menu = Child(MENU_BUTTON_NAME))
    if (auto* button = menu->GetComponent<engine::Button>())
      button->onClick.AddListener([this] { OpenMenu(); });
  topObj = Child(TOP_OBJ_NAME);
  if (auto* center = NotificationCenter::DefaultCenter()) center->AddObserver(this, DID_CHANGED_THEME);
  SetUpdating(!mShownAppears.empty() || !mShownWords.empty());  // the board's Update only plays effects
}

void GameCanvasController::FixedUpdate() {
  if (mRecoverBrickEnable) RecoverBrick();
}

// --- geometry ---

ItemPos GameCanvasController::convertIndexToPos(int index) const {
  // In an ItemPos made here x is the row and y the column, so x runs down the board. Index 19
  // gives row 2, column 3.
  ENGINE_ASSERT(index >= 0 && index < ROW * COL, "board cell index out of range");
  const int x = index / COL;
  return {x, index - COL * x};
}

engine::Vec2 GameCanvasController::GetVector2WithXY(int x, int y) const {
  // Odd rows start 66 further left, half of intervalX, which staggers the grid. With the default
  // fields, row 2, column 3 lies at (-462 + 396, 453 - 342) = (-66, 111).
  const float startX = x % 2 == 1 ? oddRowStartX : evenRowStartX;
  return {startX + intervalX * static_cast<float>(y), colStartY - intervalY * static_cast<float>(x)};
}

engine::Vec2 GameCanvasController::GetCellPosition(int index) const {
  const ItemPos p = convertIndexToPos(index);
  return GetVector2WithXY(p.x, p.y);
}

// --- look-ups ---

std::vector<int> GameCanvasController::GetEmptyItemIndexList() const {
  return GetIndexListWithTag(FREE_CELL);
}

// Bricks may stand on edge cells as well as free ones, while obstacles are placed from
// GetEmptyItemIndexList, which has free cells only. Blocked cells are in neither list.
std::vector<int> GameCanvasController::GetRewardEmptyItemIndexList() const {
  std::vector<int> out;
  out.reserve(static_cast<size_t>(ROW * COL));  // one allocation, at most a whole board
  for (int i = 0; i < ROW * COL; ++i) {
    const int v = GetItemsDataWithIndex(i);
    if (v == FREE_CELL || v == EDGE_CELL) out.push_back(i);
  }
  return out;
}

std::vector<int> GameCanvasController::GetIndexListWithTag(int tag) const {
  std::vector<int> out;
  out.reserve(static_cast<size_t>(ROW * COL));  // one allocation, at most a whole board
  for (int i = 0; i < ROW * COL; ++i)
    if (GetItemsDataWithIndex(i) == tag) out.push_back(i);
  return out;
}

int GameCanvasController::GetItemCountWithTag(int tag) const {
  // There are counters for the values -2 to 3 only; another tag would index outside the array.
  if (tag < kFirstValue || tag >= kFirstValue + kValueCount) return 0;
  return mValueCounts[static_cast<size_t>(tag - kFirstValue)];
}

// n must be below the number of matching cells. The && lets n drop only on a match: on the
// untouched layout, n = 2 with FREE_CELL and EDGE_CELL passes cells 1 and 2 and returns 3.
int GameCanvasController::NthCellWith(int n, int value, int orValue) const {
  for (int i = 0; i < ROW * COL; ++i) {
    const int v = mItemsArray[i / COL][i % COL];
    if ((v == value || v == orValue) && n-- == 0) return i;
  }
  ENGINE_ASSERT(false, "fewer cells of that value than counted");
  return 0;
}

int GameCanvasController::GetOriginalItemIndexValue(int index) const {
  const ItemPos p = convertIndexToPos(index);
  return mOriginalItemsArray[p.x][p.y];
}

int GameCanvasController::GetItemsDataWithIndex(int index) const {
  const ItemPos p = convertIndexToPos(index);
  return mItemsArray[p.x][p.y];
}

// The cell and its counters change together here, so a write to mItemsArray elsewhere would make
// GetItemCountWithTag wrong. The old value must be counted out before it is overwritten. Item
// objects are left alone: the caller creates or removes them.
void GameCanvasController::setItemsDataWithIndex(int index, int tag) {
  ENGINE_ASSERT(tag >= kFirstValue && tag < kFirstValue + kValueCount, "not a board cell value");
  const ItemPos p = convertIndexToPos(index);
  int& cell = mItemsArray[p.x][p.y];
  --mValueCounts[static_cast<size_t>(cell - kFirstValue)];
  ++mValueCounts[static_cast<size_t>(tag - kFirstValue)];
  cell = tag;
}

// Restores the layout value rather than FREE_CELL, so an edge cell stays closed to obstacles after
// its brick has gone.
void GameCanvasController::resetItemsData(int index) {
  setItemsDataWithIndex(index, GetOriginalItemIndexValue(index));
}

// --- item objects ---

engine::GameObject* GameCanvasController::Child(const char* name) const {
  // A remembered part is used only while it is alive, still has its name and is still below the
  // board; otherwise the deep search runs again. A failed search is not stored, so a part added
  // later can still be found.
  auto found = std::find_if(mFoundChildren.begin(), mFoundChildren.end(),
                            [name](const auto& entry) { return entry.first == name; });
  if (found != mFoundChildren.end() && found->second && IsBelowBoard(*found->second, name))
    return found->second.get();
  engine::GameObject* child = gameObject().FindDeep(name);
  if (!child) return nullptr;
  // A stale entry is overwritten in place, which keeps one entry per name.
  if (found == mFoundChildren.end())
    mFoundChildren.emplace_back(name, child);
  else
    found->second = child;
  return child;
}

bool GameCanvasController::IsBelowBoard(const engine::GameObject& object, std::string_view name) const {
  if (object.destroyed() || object.name() != name) return false;
  for (const engine::GameObject* up = object.parent(); up; up = up->parent())
    if (up == &gameObject()) return true;
  return false;
}

engine::GameObject* GameCanvasController::ItemParent() const {
  // Remembered while it stays the board's child of that name: every new brick goes under it.
  if (!mItemParent || mItemParent->parent() != &gameObject() || mItemParent->name() != ITEM_PARENT_NAME)
    mItemParent = gameObject().Find(ITEM_PARENT_NAME);
  return mItemParent.get();
}

engine::Transform* GameCanvasController::GetItemParentTransform() const {
  auto* parent = ItemParent();
  return parent ? &parent->transform() : nullptr;
}

engine::GameObject* GameCanvasController::AnimationParent() const {
  // Looked up once: effects play on every hit, among the board's balls.
  if (!mAnimationParent) mAnimationParent = gameObject().Find(ANIMATION_PARENT_NAME);
  return mAnimationParent.get();
}

engine::Transform* GameCanvasController::GetAnimationParentTransform() const {
  auto* parent = AnimationParent();
  return parent ? &parent->transform() : nullptr;
}

// The value picks the prefix, and coins and tokens share one: 1 or 2 at index 12 both look for
// "Brick12". Values without an item give null.
engine::GameObject* GameCanvasController::FindItemObject(int index, int value) const {
  auto* parent = ItemParent();
  if (!parent || !IsItem(value)) return nullptr;
  const char* prefix = value == OBSTACLE_TAG ? OBSTACLE_PREFIX : BRICK_PREFIX;
  return parent->Find(ItemName(prefix, index));
}

// Takes the value the object was made for, so a caller that has already rewritten the cell must
// pass the old one.
void GameCanvasController::RemoveItemObject(int index, int value) {
  if (auto* item = FindItemObject(index, value)) engine::Destroy(*item);
}

void GameCanvasController::ReskinImage(engine::GameObject& object) {
  auto* image = object.GetComponent<engine::Image>();
  // The current sprite's name is the key to its themed counterpart, so an image without a sprite
  // stays as it is.
  if (image && image->sprite) image->sprite = ThemedSprite(image->sprite->name);
}

void GameCanvasController::PlaceItem(engine::GameObject& item, engine::Vec2 pos) {
  // A new item already shows the current theme's image (its template takes it).
  engine::Transform& transform = item.transform();
  if (transform.localScale() != engine::Vec3::One()) transform.SetLocalScale(engine::Vec3::One());
  transform.SetLocalPosition(engine::Vec3(pos));
}

// Here and in CreateReward, tag is the cell index that goes into the object's name, not a cell
// value.
engine::GameObject* GameCanvasController::createObstacle(engine::Vec2 pos, int tag) {
  engine::GameObject* obstacle = engine::Prefabs::Instantiate(scene(), OBSTACLE_TEMPLATE, ItemParent());
  if (!obstacle) return nullptr;
  obstacle->SetName(ItemName(OBSTACLE_PREFIX, tag));
  PlaceItem(*obstacle, pos);
  return obstacle;
}

engine::GameObject* GameCanvasController::CreateReward(int rewardType, engine::Vec2 pos, int tag,
                                                       bool showAni) {
  // Any type other than TOKEN_TAG gets the coin brick.
  const char* path = rewardType == TOKEN_TAG ? TOKEN_BRICK_TEMPLATE : COIN_BRICK_TEMPLATE;
  engine::GameObject* brick = engine::Prefabs::Instantiate(scene(), path, ItemParent());
  if (!brick) return nullptr;
  PlaceItem(*brick, pos);
  if (auto* money = brick->GetComponent<MoneyController>()) money->SetIndex(tag);
  brick->SetName(ItemName(BRICK_PREFIX, tag));
  if (showAni) PlayAppearEffect(pos);
  return brick;
}

// --- start-up ---

void GameCanvasController::Shuffle(std::vector<int>& list) {
  const int n = static_cast<int>(list.size());
  // Range excludes n, so the index stays inside the list. An empty list never enters the loop, and
  // so never asks for an empty range.
  for (int i = 0; i < n; ++i) std::swap(list[i], list[engine::Random::Range(0, n)]);
}

// Splits a items, 40 to 49, between the three kinds; b limits the coin bricks. With a = 44, coins
// is 8 and tokens 26: b = 20 gives 26 tokens, 8 coins and 10 obstacles, while b = 3 gives 33, 3
// and 8. Both add up to 44. Without a player b is 0, so no coins are placed.
void GameCanvasController::InitData() {
  const int a = engine::Random::Range(40, 50);
  auto* player = PlayerManager::Instance();
  const int b = player ? player->GetPlayerCanPutCoinBrick() : 0;
  const int coins = static_cast<int>(std::floor(static_cast<float>(a) * 0.2f));
  const int tokens = static_cast<int>(std::floor(static_cast<float>(a) * 0.6f));
  if (b < coins) {
    mTotalToken = a - coins - b;
    mTotalCoin = b;
    mTotalObstacle = coins;
  } else {
    mTotalToken = tokens;
    mTotalCoin = coins;
    mTotalObstacle = a - tokens - coins;
  }
  // Takes the coin bricks just planned off the player's number: 20 becomes 12 in the example
  // above, and 3 becomes 0.
  if (player) player->SetPlayerPutInCoinBrick(b - std::min(b, coins));
}

void GameCanvasController::InitRewards() {
  // Edge cells come first and unshuffled, so they fill before any free cell. The layout has 14 of
  // them and 35 free cells: with 8 coins and 26 tokens, the coins take the first 8 edge cells, and
  // the tokens the other 6 and 20 random free ones.
  std::vector<int> cells = GetIndexListWithTag(EDGE_CELL);
  std::vector<int> free = GetIndexListWithTag(FREE_CELL);
  Shuffle(free);
  cells.insert(cells.end(), free.begin(), free.end());
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
    if (i < mTotalCoin)
      setItemsDataWithIndex(cells[i], COIN_TAG);
    else if (i < mTotalCoin + mTotalToken)
      setItemsDataWithIndex(cells[i], TOKEN_TAG);
  }
  // Bricks are built from the finished grid, so each object matches its cell's value and they are
  // created in grid order.
  for (int i = 0; i < ROW * COL; ++i) {
    const int v = GetItemsDataWithIndex(i);
    if (v == COIN_TAG || v == TOKEN_TAG) CreateReward(v, GetCellPosition(i), i, false);
  }
}

void GameCanvasController::InitObstacles() {
  std::vector<int> free = GetEmptyItemIndexList();
  Shuffle(free);
  // The size check stops the loop if fewer free cells are left than obstacles planned.
  for (int i = 0; i < mTotalObstacle && i < static_cast<int>(free.size()); ++i)
    setItemsDataWithIndex(free[i], OBSTACLE_TAG);
  for (int i : GetIndexListWithTag(OBSTACLE_TAG)) createObstacle(GetCellPosition(i), i);
}

GameCanvasController* GameTool::GetGameCanvasController() {
  // Every brick hit asks: the board found by name is remembered while it stays the current scene's
  // active board canvas.
  static engine::Ref<GameCanvasController> board;
  // The name is compared by its length, then its bytes (a fixed count: no library call).
  static constexpr std::string_view kName = CanvasManager::GAME_CANVAS;
  // A board from another scene or an inactive one is not reused, and the name check below drops
  // one that has been renamed.
  if (board && &board->scene() == engine::Scene::Current() && board->gameObject().activeInHierarchy()) {
    const std::string& name = board->gameObject().name();
    if (name.size() == kName.size() && std::memcmp(name.data(), kName.data(), kName.size()) == 0)
      return board.get();
  }
  // The result replaces the remembered board even when it is null, in which case the next call
  // searches again.
  board = engine::FindComponent<GameCanvasController>(CanvasManager::GAME_CANVAS);
  return board.get();
}
