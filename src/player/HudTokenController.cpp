#include "player/HudTokenController.h"

#include <cmath>

#include "common/FloatText.h"
#include "common/ShortNumber.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "player/PlayerManager.h"

void HudTokenController::Start() {
  if (auto* label = gameObject().Find(LABEL_NAME)) amount = label->GetComponent<engine::Text>();
  updateToken();
  PlayerManager::AddBalanceListener(*this, PlayerManager::Balance::Token, [this] { updateToken(); });
}

std::string HudTokenController::TokenText(float token) {
  if (std::fabs(token) >= SHORT_FROM) return ShortNumberText(token);
  if (!(token > GROUPED_ABOVE)) return FloatText(token);
  std::string digits = std::to_string(std::llround(static_cast<double>(token)));
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
    digits.insert(static_cast<size_t>(i), GROUP_SEPARATOR);
  return digits;
}

void HudTokenController::updateToken() {
  auto* player = PlayerManager::Instance();
  if (amount && player) amount->text = TokenText(player->GetPlayerToken());
}
