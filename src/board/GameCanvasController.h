#pragma once
// The board: owns the 7 x 8 grid of item cells, places and removes the bricks and obstacles on it,
// launches balls, refills the board every physics step, rewrites it for skills and prizes, and
// serves the board's effects and HUD refreshes.
//
// Grid invariant: a cell holding COIN_TAG or TOKEN_TAG has a brick object named BRICK_PREFIX +
// index under the item parent, a cell holding OBSTACLE_TAG has an obstacle named OBSTACLE_PREFIX +
// index, and a cell whose item has gone holds its layout value again.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/ClipPose.h"
#include "board/EffectPool.h"
#include "board/ItemPos.h"
#include "board/ShownList.h"
#include "common/NotificationHandlers.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
struct AnimationClip;
struct AnimationTrack;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

class AppearEffect;
class WordEffectController;
class MoneyController;

class GameCanvasController : public engine::Component, public NotificationHandlers {
 public:
  static constexpr int COIN_TAG = 1;
  static constexpr int TOKEN_TAG = 2;
  static constexpr int OBSTACLE_TAG = 3;
  static constexpr int BLOCKED_CELL = -1;
  static constexpr int EDGE_CELL = -2;
  static constexpr int FREE_CELL = 0;
  static constexpr int ROW = 7;
  static constexpr int COL = 8;
  using Grid = std::array<std::array<int, COL>, ROW>;
  static constexpr Grid LAYOUT = {{
      {-1, -2, 0, 0, 0, 0, -2, -1},
      {-1, -2, 0, 0, 0, 0, 0, -2},
      {-2, 0, 0, 0, 0, 0, 0, -2},
      {-1, -2, 0, 0, 0, 0, 0, -2},
      {-2, 0, 0, 0, 0, 0, 0, -2},
      {-1, -1, -2, 0, 0, 0, -2, -1},
      {-2, 0, 0, 0, 0, 0, 0, -2},
  }};

  // Fixed object names.
  static constexpr const char* ITEM_PARENT_NAME = "ItemParent";
  static constexpr const char* ANIMATION_PARENT_NAME = "AnimationParent";
  static constexpr const char* MENU_BUTTON_NAME = "MenuButton";
  static constexpr const char* TOP_OBJ_NAME = "TopObj";
  static constexpr const char* SLOTS_OBJECT_NAME = "Slots";
  static constexpr const char* MOVE_POT_NAME = "MovePot";
  static constexpr const char* BALL_RECOVER_LABEL_NAME = "BallRecoverTime";
  static constexpr const char* GET_COIN_ANI_NAME = "GetCoinAni";
  static constexpr const char* HUD_BALL_NAME = "HudBall";
  static constexpr const char* HUD_COIN_NAME = "HudCoin";
  static constexpr const char* HUD_TOKEN_NAME = "HudToken";
  static constexpr const char* HUD_FRUITS_NAME = "HudFruits";
  static constexpr const char* HUD_ICON_NAME = "Icon";
  static constexpr const char* OBSTACLE_PREFIX = "Obstacle";
  static constexpr const char* BRICK_PREFIX = "Brick";
  static constexpr const char* BALL_NAME = "Ball";
  static constexpr const char* MONEY_TIP_NAME = "MoneyTip";
  static constexpr const char* RIPPLE_NAME = "Ripple";
  static constexpr const char* WORD_EFFECT_NAME = "WordEffect";
  static constexpr const char* APPEAR_EFFECT_NAME = "AppearEffect";
  static constexpr const char* BOMB_EFFECT_NAME = "BombEffect";
  static constexpr const char* SLOTS_REWARD_NAME = "SlotsRewardAni";
  // Where the prize image starts: the slot machine's window.
  static constexpr engine::Vec2 SLOTS_REWARD_START{0, 753};
  static constexpr float SLOTS_REWARD_TIME = 0.8f;

  // Template paths.
  static constexpr const char* OBSTACLE_TEMPLATE = "Prefabs/Obstacle";
  static constexpr const char* COIN_BRICK_TEMPLATE = "Prefabs/CoinBrick";
  static constexpr const char* TOKEN_BRICK_TEMPLATE = "Prefabs/TokenBrick";
  static constexpr const char* APPEAR_EFFECT_TEMPLATE = "Prefabs/AppearEffect";
  static constexpr const char* NORMAL_BALL_TEMPLATE = "Prefabs/NormalBall";
  static constexpr const char* BOUNCY_BALL_TEMPLATE = "Prefabs/BouncyBall";
  static constexpr const char* MONEY_TIP_TEMPLATE = "Prefabs/MoneyTip";
  static constexpr const char* COIN_MONEY_TIP_TEMPLATE = "Prefabs/CoinMoneyTip";
  static constexpr const char* RIPPLE_TEMPLATE = "Prefabs/Ripple";
  static constexpr const char* WORD_EFFECT_TEMPLATE = "Prefabs/WordEffect";
  static constexpr const char* BOMB_EFFECT_TEMPLATE = "Prefabs/BombEffect";
  static constexpr const char* SLOTS_REWARD_TEMPLATE = "Prefabs/SlotsRewardAni";

  // Animator parameter of the coin-gain animation; the appear effect's clip.
  static constexpr const char* PLAY_PARAMETER = "play";
  static constexpr const char* APPEAR_CLIP = "appear";

  // Ball refill countdown texts: prefix, minutes, separator, seconds.
  static constexpr const char* COUNTDOWN_PREFIX = "";
  static constexpr const char* COUNTDOWN_PAD = "0";
  static constexpr const char* COUNTDOWN_SEPARATOR = ":";

  // The refill stops while fewer brick cells than this are empty.
  static constexpr int RECOVER_MIN_EMPTY = 10;
  static constexpr int RECOVER_MAX_OBSTACLES = 9;
  // Drawing order of a new ball among the board's children.
  static constexpr int BALL_SIBLING_INDEX = 10;
  static constexpr float EFFECT_SCALE = 100;

  Grid mOriginalItemsArray = LAYOUT;
  float evenRowStartX = -462;
  float oddRowStartX = -528;
  float colStartY = 453;
  float intervalX = 132;
  float intervalY = 171;
  int mTotalToken = 19;
  int mTotalCoin = 20;
  int mTotalObstacle = 10;
  bool mRecoverObstacles = true;
  bool mRecoverBrickEnable = true;
  engine::Ref<engine::GameObject> topObj;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // Grid geometry.
  ItemPos convertIndexToPos(int index) const;
  engine::Vec2 GetVector2WithXY(int x, int y) const;
  engine::Vec2 GetCellPosition(int index) const;

  // Look-ups, in grid order (rows top to bottom, each row left to right).
  std::vector<int> GetEmptyItemIndexList() const;
  std::vector<int> GetRewardEmptyItemIndexList() const;
  std::vector<int> GetIndexListWithTag(int tag) const;
  // Kept up to date by setItemsDataWithIndex: the refill asks on every physics step.
  int GetItemCountWithTag(int tag) const;
  int GetOriginalItemIndexValue(int index) const;
  int GetItemsDataWithIndex(int index) const;

  void setItemsDataWithIndex(int index, int tag);
  void resetItemsData(int index);

  // Item objects; neither touches the grid.
  engine::GameObject* createObstacle(engine::Vec2 pos, int tag);
  engine::GameObject* CreateReward(int rewardType, engine::Vec2 pos, int tag, bool showAni);
  engine::Transform* GetItemParentTransform() const;
  engine::Transform* GetAnimationParentTransform() const;
  engine::GameObject* AnimationParent() const;
  // The item object standing on a cell of that value (brick for 1 and 2, obstacle for 3).
  engine::GameObject* FindItemObject(int index, int value) const;

  // Start-up steps.
  void InitData();
  void InitRewards();
  void InitObstacles();
  // 0.01 seconds after the board starts: places the slot machine's reels.
  engine::Routine InitSlots();

  // Balls.
  void StartGame(engine::Vec3 pos);
  engine::GameObject* CreateBall(engine::Vec2 pos);
  void StartMultiBall(int count);
  // The moving pot's speed; nothing when the board has no moving pot. Defined with
  // MovePotController (pots layer).
  void SetMovePotSpeed(float speed);
  // Starts the slot machine when it is idle (true); otherwise queues a paid re-spin (withAD) or
  // drops the request, and returns false. False without a slot machine.
  bool StartSlots(bool withAD);
  engine::Vec3 GetHudBallPos() const;
  engine::Vec3 GetHudCoinPos() const;
  engine::Vec3 GetHudTokenPos() const;
  engine::Vec3 GetHudFruitPos() const;

  // Board rewrites.
  void RecoverBrick();
  void AddCoinBrickToScene(int amount);
  void ChangeAllToCoinBrick();
  void ChangeObstacleToToken();
  void RecoverAllTokenHP();
  void ChangeNotMoneyToMoney();
  void BombAllItems();
  void ClearAllItems();
  void SetRecoverBrickEnable(bool enable) { mRecoverBrickEnable = enable; }
  void SetRecoverObstacles(bool enable) { mRecoverObstacles = enable; }

  // Services.
  void DidChangedTheme(engine::Component* sender);
  void UpdateCoin();
  void UpdateToken();
  void UpdateBall();
  void UpdateFruits();
  void OnUpdateBallRecover();
  // The countdown label's text for `seconds` left.
  static std::string FormatCountdown(int seconds);

  // Effects.
  void PlayMoneyTip(engine::Color color, engine::Vec2 pos, float amount, const char* tipName);
  void PlayGetCoinAnimation(float amount);
  void playRipple(engine::Vec2 pos);
  void PlayFloatWordEffect(const std::string& path, engine::Vec2 pos);
  // A prize image flying from the slot machine to toPos (a HUD icon); nothing for an empty path.
  void PlaySlotsRewardAnimation(const std::string& imgPath, engine::Vec3 toPos);
  void OpenMenu();

 private:
  EffectPool mEffects{*this};  // amount tips, ripples and floating words
  mutable engine::Ref<engine::GameObject> mAnimationParent;
  mutable engine::Ref<engine::GameObject> mItemParent;
  // The board's named parts found so far (the board holds hundreds of objects).
  mutable std::vector<std::pair<std::string, engine::Ref<engine::GameObject>>> mFoundChildren;
  engine::GameObject* Child(const char* name) const;
  bool IsBelowBoard(const engine::GameObject& object, std::string_view name) const;
  engine::GameObject* ItemParent() const;
  engine::Vec3 HudIconPos(const char* hudName) const;
  // Cell values run from EDGE_CELL to OBSTACLE_TAG; the count of each is kept.
  static constexpr int kFirstValue = EDGE_CELL;
  static constexpr int kValueCount = OBSTACLE_TAG - EDGE_CELL + 1;
  using ValueCounts = std::array<int, kValueCount>;
  static constexpr ValueCounts CountValues(const Grid& grid) {
    ValueCounts counts{};
    for (const auto& row : grid)
      for (int v : row) ++counts[static_cast<size_t>(v - kFirstValue)];
    return counts;
  }
  Grid mItemsArray = LAYOUT;
  ValueCounts mValueCounts = CountValues(LAYOUT);
  // The n-th cell (from 0, in grid order) holding one of the two values.
  int NthCellWith(int n, int value, int orValue) const;

  void RemoveItemObject(int index, int value);
  void PlayAppearEffect(engine::Vec2 pos);
  struct ShownAppear {
    engine::Ref<AppearEffect> effect;
    engine::GameObject* object;  // the effect's, while it lives
    engine::Ref<engine::SpriteRenderer> renderer;
    std::shared_ptr<const engine::AnimationClip> clip;
    ClipPose pose;         // the clip's tracks on the sparkle itself
    long long firstFrame;  // plays from this frame on, as a new object's animator would
    double endsAt;         // game time when it goes back to the pool
    float time;            // into its clip
  };
  ShownList<ShownAppear> mShownAppears;
  // Poses an appear effect for this frame; false once it has gone.
  static bool StepAppear(ShownAppear& shown);
  // The floating words showing, in the order they were made.
  ShownList<engine::Ref<WordEffectController>> mShownWords;
  void BombBlast();
  static void ReskinImage(engine::GameObject& object);
  // A new brick or obstacle at its cell, at scale 1.
  static void PlaceItem(engine::GameObject& item, engine::Vec2 pos);
  static void Shuffle(std::vector<int>& list);
  static bool IsItem(int value) { return value == COIN_TAG || value == TOKEN_TAG || value == OBSTACLE_TAG; }
};
