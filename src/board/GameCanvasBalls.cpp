// Ball launch and the HUD icon positions that reward animations fly to.
#include "board/BallController.h"
#include "board/EarningBuffs.h"
#include "board/GameCanvasController.h"
#include "common/SceneSingleton.h"
#include "common/UIPanelName.h"
#include "engine/assets/Prefabs.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "player/PlayerManager.h"
#include "ui/UIManager.h"

namespace {
constexpr int kMultiBallSpread = 540;  // hundredths of a unit either side of the centre line
}

// The paid launch: it takes one ball from the player and counts it in loginBallConsumption.
// StartMultiBall goes straight to CreateBall, so its balls do neither. With no ball left, the ad
// tip is shown and nothing is launched.
void GameCanvasController::StartGame(engine::Vec3 pos) {
  auto* player = PlayerManager::Instance();
  if (!player) return;
  if (player->GetPlayerBall() <= 0) {
    if (auto* ui = UIManager::Instance()) ui->ShowUI(UIPanelName::UI_PANEL_AD_TIP);
    return;
  }
  player->ChangeBall(-1);
  CreateBall(pos.xy());
  player->loginBallConsumption += 1;
}

engine::GameObject* GameCanvasController::CreateBall(engine::Vec2 pos) {
  const char* path = NORMAL_BALL_TEMPLATE;
  // Each ball made here, those of StartMultiBall included, uses up one bouncy charge until the
  // count reaches 0.
  if (auto* skills = SceneSingleton<EarningBuffs>::Instance(); skills && skills->mBouncinessBallCount > 0) {
    skills->mBouncinessBallCount -= 1;
    path = BOUNCY_BALL_TEMPLATE;
  }
  engine::GameObject* ball = engine::Prefabs::Instantiate(scene(), path, &gameObject());
  if (!ball) return nullptr;
  ball->SetName(BALL_NAME);
  ball->transform().SetLocalScale(engine::Vec3::One());
  // Only pos.x is used: a ball starts at topObj's height, or at 0 when there is no topObj.
  const float releaseY = topObj ? topObj->transform().localPosition().y : 0;
  ball->transform().SetLocalPosition({pos.x, releaseY, 0});
  ball->SetSiblingIndex(BALL_SIBLING_INDEX);
  ReskinImage(*ball);
  if (auto* controller = ball->GetComponent<BallController>()) controller->addForce();
  return ball;
}

void GameCanvasController::StartMultiBall(int count) {
  for (int i = 0; i < count; ++i) {
    // Range leaves out its upper end, hence the + 1: r runs from -540 to 540, which puts x between
    // -5.4 and 5.4.
    const int r = engine::Random::Range(-kMultiBallSpread, kMultiBallSpread + 1);
    CreateBall({static_cast<float>(r) / 100, 0});
  }
}

// Goes through world space, since the icon sits under its HUD object: the result is in the board's
// local space. A missing HUD object or icon gives a default Vec3.
engine::Vec3 GameCanvasController::HudIconPos(const char* hudName) const {
  engine::GameObject* hud = Child(hudName);
  engine::GameObject* icon = hud ? hud->Find(HUD_ICON_NAME) : nullptr;
  if (!icon) return {};
  return transform().InverseTransformPoint(icon->transform().position());
}

engine::Vec3 GameCanvasController::GetHudBallPos() const { return HudIconPos(HUD_BALL_NAME); }
engine::Vec3 GameCanvasController::GetHudCoinPos() const { return HudIconPos(HUD_COIN_NAME); }
engine::Vec3 GameCanvasController::GetHudTokenPos() const { return HudIconPos(HUD_TOKEN_NAME); }
engine::Vec3 GameCanvasController::GetHudFruitPos() const { return HudIconPos(HUD_FRUITS_NAME); }
