// Board services: HUD refreshes, the ball refill countdown, the theme re-skin and the menu.
#include <string>

#include "board/GameCanvasController.h"
#include "common/UIPanelName.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "player/HudBallController.h"
#include "player/HudCoinController.h"
#include "player/HudFruitsController.h"
#include "player/HudTokenController.h"
#include "player/PlayerManager.h"
#include "ui/UIManager.h"

namespace {
// Searches below the board by name on each call and keeps no pointer. The result is null both when
// the object is missing and when it lacks the component, which makes the four refreshes below do
// nothing in either case.
template <class Hud>
Hud* FindHud(const engine::GameObject& board, const char* name) {
  engine::GameObject* hud = board.FindDeep(name);
  return hud ? hud->GetComponent<Hud>() : nullptr;
}
}  // namespace

void GameCanvasController::UpdateCoin() {
  if (auto* hud = FindHud<HudCoinController>(gameObject(), HUD_COIN_NAME)) hud->updateCoin();
}

void GameCanvasController::UpdateToken() {
  if (auto* hud = FindHud<HudTokenController>(gameObject(), HUD_TOKEN_NAME)) hud->updateToken();
}

void GameCanvasController::UpdateBall() {
  if (auto* hud = FindHud<HudBallController>(gameObject(), HUD_BALL_NAME)) hud->updateBall();
}

void GameCanvasController::UpdateFruits() {
  if (auto* hud = FindHud<HudFruitsController>(gameObject(), HUD_FRUITS_NAME)) hud->updateFruits();
}

// Expects seconds of zero or more; OnUpdateBallRecover turns negative counts away first. For 65
// both parts, 1 and 5, get the pad; for 605 the minutes are 10 and stand alone while the 5 is
// padded.
std::string GameCanvasController::FormatCountdown(int seconds) {
  const int minutes = seconds / 60;
  const int rest = seconds % 60;
  const std::string minutesText =
      seconds >= 600 ? std::to_string(minutes) : COUNTDOWN_PAD + std::to_string(minutes);
  const std::string secondsText = rest < 10 ? COUNTDOWN_PAD + std::to_string(rest) : std::to_string(rest);
  return COUNTDOWN_PREFIX + minutesText + COUNTDOWN_SEPARATOR + secondsText;
}

void GameCanvasController::OnUpdateBallRecover() {
  auto* player = PlayerManager::Instance();
  if (!player) return;
  engine::GameObject* label = Child(BALL_RECOVER_LABEL_NAME);
  if (!label) return;
  const int seconds = player->mTimerCount;
  // A negative count or a full ball stock hides the label and leaves the ball HUD as it is; a
  // count of exactly 0 is still shown.
  if (seconds < 0 || player->GetPlayerBall() >= player->BALL_MAX) {
    label->SetActive(false);
    return;
  }
  label->SetActive(true);
  if (auto* text = label->GetComponent<engine::Text>()) text->text = FormatCountdown(seconds);
  UpdateBall();
}

void GameCanvasController::DidChangedTheme(engine::Component*) {
  for (engine::GameObject* ball : scene().FindGameObjectsWithTag(BALL_NAME)) ReskinImage(*ball);
  // Balls are sought by tag in the whole scene, items as children of one parent. That list can
  // still hold destroyed items, hence the test.
  if (engine::GameObject* items = ItemParent())
    for (engine::GameObject* item : items->children())
      if (!item->destroyed()) ReskinImage(*item);
}

void GameCanvasController::OpenMenu() {
  if (auto* ui = UIManager::Instance()) ui->ShowUI(UIPanelName::UI_PANEL_MENU);
}
