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
  std::string text;
  WriteTokenText(token, text);
  return text;
}

void HudTokenController::WriteTokenText(float token, std::string& out) {
  if (std::fabs(token) >= SHORT_FROM) return void(out = ShortNumberText(token));
  if (!(token > GROUPED_ABOVE)) return void(out = FloatText(token));
  // The nearest whole number, halves up: below a million a float plus a half is exact in a
  // double, so the truncation is the rounding (as llround, without the library call).
  long long whole = static_cast<long long>(static_cast<double>(token) + 0.5);
  // The digits and separators written from the right into one buffer, a group of three at a time.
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
  out.assign(at, end);
}

void HudTokenController::updateToken() {
  auto* player = PlayerManager::Instance();
  if (amount && player) WriteTokenText(player->GetPlayerToken(), amount->text);
}
