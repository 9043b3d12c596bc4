/*
 * Offers five test actions on the developer overlay's menu; each logs itself, then changes the
 * player, posts a notification or wipes the saved progress.
 */
#include "board/DebugController.h"

#include "common/NotificationCenter.h"
#include "engine/core/Log.h"
#include "engine/debug/DebugMenu.h"
#include "player/PlayerManager.h"
#include "player/ProgressReset.h"

namespace {
// The menu labels and log lines spell these three amounts out as text, so a change here needs the
// same change there.
constexpr float kDebugCoins = 10;
constexpr int kDebugBalls = 30;
constexpr float kDebugTokens = 1000000;
}  // namespace

void DebugController::Start() {
  engine::DebugMenu::Add(*this, "Add 10 coins", [this] { AddCoin(); });
  engine::DebugMenu::Add(*this, "Add 30 balls", [this] { AddBall(); });
  engine::DebugMenu::Add(*this, "Add 1000000 tokens", [this] { AddToken(); });
  engine::DebugMenu::Add(*this, "Show the surface spin", [this] { BeginSurfaceSpin(); });
  engine::DebugMenu::Add(*this, "Clear the player record", [this] { ClearMoney(); });
}

void DebugController::AddCoin() {
  engine::Log::Debug("debug: add 10 coins");
  // The player is looked up at each use and not kept, so without one the action only logs.
  if (auto* player = PlayerManager::Instance()) player->AddCoin(kDebugCoins);
}

void DebugController::AddBall() {
  engine::Log::Debug("debug: add 30 balls");
  if (auto* player = PlayerManager::Instance()) player->ChangeBall(kDebugBalls);
}

void DebugController::AddToken() {
  engine::Log::Debug("debug: add 1000000 tokens");
  if (auto* player = PlayerManager::Instance()) player->AddToken(kDebugTokens);
}

void DebugController::BeginSurfaceSpin() {
  engine::Log::Debug("debug: show the surface spin");
  // Nothing is shown from here: the spin depends on an observer of this notification.
  if (auto* center = NotificationCenter::DefaultCenter()) center->PostNotification(this, DEBUG_SHOW_SUR_SPIN);
}

void DebugController::ClearMoney() {
  engine::Log::Debug("debug: clear the player record");
  WipePlayerProgress();
}
