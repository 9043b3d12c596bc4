#include "scene/BoardScene.h"

#include <string>

#include "board/DebugController.h"
#include "board/EffectControllers.h"
#include "board/FloorController.h"
#include "board/GameCanvasController.h"
#include "board/GameSceneController.h"
#include "board/ObstacleController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/HudBallController.h"
#include "player/HudCoinController.h"
#include "player/HudFruitsController.h"
#include "player/HudTokenController.h"
#include "scene/AnimationBuilders.h"
#include "scene/BoardTemplates.h"
#include "scene/PotScene.h"
#include "scene/SlotsScene.h"
#include "scene/UiBuilders.h"

namespace scene {
namespace {
using engine::GameObject;
using engine::Vec2;
using Canvas = GameCanvasController;
using L = BoardLayout;

constexpr const char* kWallSound = "audio/WallEffect";
const engine::Color kGold = engine::Color::Hex(0xFFD24A);

GameObject& Marker(GameObject& board, const char* name, Vec2 position) {
  return MakeRect(board, name, {0, 0}, position);
}

void Wall(GameObject& board, const char* name, Vec2 position, Vec2 size) {
  GameObject& wall = Marker(board, name, position);
  wall.AddComponent<engine::BoxCollider2D>().SetSize(size);
  wall.AddComponent<engine::AudioSource>().SetClip(engine::AudioClip::Load(kWallSound));
  wall.AddComponent<WallController>();
}

void Floor(GameObject& board) {
  GameObject& floor = Marker(board, "Floor", {0, L::FLOOR_Y});
  auto& zone = floor.AddComponent<engine::BoxCollider2D>();
  zone.SetSize({L::HALF_WIDTH * 3, L::WALL_THICKNESS});
  zone.SetIsTrigger(true);
  floor.AddComponent<FloorController>();
}

// In windows wider than 9:16, calm bars beside the board show where it ends.
void Letterbox(engine::GameObject& board) {
  constexpr float kBar = 4000, kHalfBoard = 540;
  const engine::Color colour = engine::Color::Hex(0x2B3A55);
  for (float side : {-1.f, 1.f})
    MakeColorRect(board, side < 0 ? "LetterboxLeft" : "LetterboxRight", colour, {kBar, kBar * 2},
                  {side * (kHalfBoard + kBar / 2), 0})
        .raycastTarget = false;
}

// A counter plate with its icon at the left end and its number to the right.
GameObject& HudPlate(GameObject& board, const char* name, const char* icon, float x) {
  engine::Image& plate = MakeImage(board, name, "common/hud_bg", {x, L::HUD_Y});
  GameObject& hud = plate.gameObject();
  PinToTop(hud);
  MakeImage(hud, Canvas::HUD_ICON_NAME, icon, {-84, 3}, {60, 60}).raycastTarget = false;
  // The number shrinks to fit its room (counters also switch to a short form from a million).
  MakeText(hud, HudCoinController::LABEL_NAME, "", 38, {150, 56}, {22, 3}).minFontSize = 20;
  return hud;
}

void Hud(GameObject& board) {
  GameObject& balls = HudPlate(board, Canvas::HUD_BALL_NAME, "common/icon_ball", -390);
  MakeImage(balls, HudBallController::AD_TIP_BUTTON_NAME, "ui_ad/icon_video", {96, 3}, {44, 44})
      .gameObject()
      .AddComponent<engine::Button>();
  // The ball number keeps clear of the video button at the plate's right end.
  balls.Find(HudBallController::LABEL_NAME)
      ->GetComponent<engine::RectTransform>()
      ->SetCentered({124, 56}, {9, 3});
  balls.AddComponent<HudBallController>();

  GameObject& coins = HudPlate(board, Canvas::HUD_COIN_NAME, "common/icon_coin", -130);
  MakeColorRect(coins, HudCoinController::REDEEM_BUTTON_NAME, engine::Color::Clear(), {240, 72})
      .gameObject()
      .AddComponent<engine::Button>();
  coins.AddComponent<HudCoinController>();
  HudPlate(board, Canvas::HUD_TOKEN_NAME, "common/icon_token", 130).AddComponent<HudTokenController>();

  GameObject& fruits = HudPlate(board, Canvas::HUD_FRUITS_NAME, "common/icon_fruit", 390);
  MakeColorRect(fruits, HudFruitsController::FRUIT_BUTTON_NAME, engine::Color::Clear(), {240, 72})
      .gameObject()
      .AddComponent<engine::Button>();
  fruits.AddComponent<HudFruitsController>();
}

// The large coin with the amount below it; shown while the play flag is on.
void CoinGainAnimation(GameObject& board) {
  GameObject& ani = MakeRect(board, Canvas::GET_COIN_ANI_NAME, {400, 400}, {0, 60});
  engine::Image& coin = MakeImage(ani, "Icon", "common/icon_coin", {0, 40}, {160, 160});
  coin.raycastTarget = false;
  coin.color = engine::Color::Clear();
  engine::Text& amount = MakeText(ani, GetCoinAniController::AMOUNT_LABEL_NAME, "", 84, {600, 100}, {0, -90},
                                  engine::TextAnchor::MiddleCenter, engine::Color::Clear());
  amount.outlineWidth = 4;  // gold on gold bricks needs an edge
  amount.outlineColor = engine::Color::Hex(0x2B3A55, 0.9f);

  using engine::AnimatedProperty;
  const engine::Color g = kGold;
  auto show = Clip(
      GetCoinAniController::CLIP_NAME, 1.6f,
      {
          Track(AnimatedProperty::Scale, "Icon",
                {{0, 0.1f, 0.1f, 1}, {0.25f, 1.3f, 1.3f, 1}, {0.4f, 1, 1, 1}}),
          Track(AnimatedProperty::Rotation, "Icon", {{0, -20}, {0.4f, 0}}),
          Track(AnimatedProperty::Color, "Icon", {{0, 1, 1, 1, 1}, {1.25f, 1, 1, 1, 1}, {1.6f, 1, 1, 1, 0}}),
          Track(AnimatedProperty::Position, GetCoinAniController::AMOUNT_LABEL_NAME,
                {{0, 0, -130, 0}, {0.35f, 0, -90, 0}}),
          Track(AnimatedProperty::Color, GetCoinAniController::AMOUNT_LABEL_NAME,
                {{0, g.r, g.g, g.b, 0},
                 {0.2f, g.r, g.g, g.b, 1},
                 {1.25f, g.r, g.g, g.b, 1},
                 {1.6f, g.r, g.g, g.b, 0}}),
      });
  auto hidden = Clip(
      "get_coin_hidden", 0.1f,
      {Track(AnimatedProperty::Color, "Icon", {{0, 1, 1, 1, 0}}),
       Track(AnimatedProperty::Color, GetCoinAniController::AMOUNT_LABEL_NAME, {{0, g.r, g.g, g.b, 0}})});
  ani.AddComponent<engine::Animator>().runtimeAnimatorController = FlagController(show, hidden);
  ani.AddComponent<GetCoinAniController>();
}
}  // namespace

void BuildBoard(engine::Scene& s, GameObject& board) {
  RegisterBoardTemplates();
  // A ball falls at most about 40 units per step (20 m/s from the release height to the pots at
  // 1.5 times gravity), less than its own diameter (44) and far less than a brick (60), a pot's
  // zone (40 plus the ball) or a wall: it cannot pass through anything between two steps, so the
  // board needs no time-of-impact solving.
  engine::PhysicsWorld::Of(s).SetContinuousPhysics(false);
  // Children in drawing order; balls are put at place 10, over the bricks and under the effects.
  Marker(board, Canvas::TOP_OBJ_NAME, {0, L::RELEASE_Y});
  Wall(board, "WallLeft", {-L::HALF_WIDTH - L::WALL_THICKNESS / 2, 0},
       {L::WALL_THICKNESS, L::HALF_HEIGHT * 3});
  Wall(board, "WallRight", {L::HALF_WIDTH + L::WALL_THICKNESS / 2, 0},
       {L::WALL_THICKNESS, L::HALF_HEIGHT * 3});
  Wall(board, "WallTop", {0, L::HALF_HEIGHT + L::WALL_THICKNESS / 2}, {L::HALF_WIDTH * 3, L::WALL_THICKNESS});
  Floor(board);
  Marker(board, Canvas::ITEM_PARENT_NAME, {0, 0});
  BuildPots(board);
  Hud(board);
  // Dark on the white cloud band under the ball counter.
  PinToTop(MakeText(board, Canvas::BALL_RECOVER_LABEL_NAME, "", 34, {160, 44}, {-380, L::HUD_Y - 64},
                    engine::TextAnchor::MiddleCenter, engine::Color::Hex(0x34406B))
               .gameObject());
  GameObject& menu =
      MakeImage(board, Canvas::MENU_BUTTON_NAME, "common/btn_menu", {-480, L::HUD_Y - 130}).gameObject();
  menu.AddComponent<engine::Button>();
  PinToTop(menu);
  BuildSlots(board);
  Marker(board, Canvas::ANIMATION_PARENT_NAME, {0, 0});
  CoinGainAnimation(board);
  Letterbox(board);  // last: board children keep their drawing places
  board.AddComponent<GameCanvasController>();

  GameObject& input = s.CreateGameObject(GameSceneController::OBJECT_NAME);
  input.AddComponent<GameSceneController>();
  input.AddComponent<DebugController>();
}

}  // namespace scene
