#include "player/HudTokenController.h"

#include <algorithm>
#include <cmath>
#include <string_view>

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
  // The digits and separators written from the right into one buffer, a group of three at a
  // time, the string made once.
  long long whole = std::llround(static_cast<double>(token));
  const std::string_view separator = GROUP_SEPARATOR;
  char buf[48];
  char* const end = buf + sizeof buf;
  char* at = end;
  for (; whole >= 1000; whole /= 1000) {
    const int group = static_cast<int>(whole % 1000);
    *--at = static_cast<char>('0' + group % 10);
    *--at = static_cast<char>('0' + group / 10 % 10);
    *--at = static_cast<char>('0' + group / 100);
    at = std::copy_backward(separator.begin(), separator.end(), at);
  }
  for (; whole > 0; whole /= 10) *--at = static_cast<char>('0' + whole % 10);
  return std::string(at, end);
}

void HudTokenController::updateToken() {
  auto* player = PlayerManager::Instance();
  if (amount && player) amount->text = TokenText(player->GetPlayerToken());
}
