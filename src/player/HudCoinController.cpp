#include "player/HudCoinController.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "common/ShortNumber.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "player/PlayerManager.h"

void HudCoinController::Start() {
  if (auto* label = gameObject().Find(LABEL_NAME)) amount = label->GetComponent<engine::Text>();
  updateCoin();
  PlayerManager::AddBalanceListener(*this, PlayerManager::Balance::Coin, [this] { updateCoin(); });
}

std::string HudCoinController::CoinText(float coin) {
  if (std::fabs(coin) >= SHORT_FROM) return ShortNumberText(coin);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(coin));
  return buf;
}

void HudCoinController::updateCoin() {
  auto* player = PlayerManager::Instance();
  if (amount && player) amount->text = CoinText(player->GetPlayerCoin());
}
