/*
 * Draws the coin balance into a text label and wires a button that opens the cash-out panel. Start
 * draws once and then registers updateCoin as a listener, so later coin changes redraw the label.
 * The formatting is static and needs no component, and the redraw writes straight into the label's
 * own string.
 */
#include "player/HudCoinController.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "common/PanelOpener.h"
#include "common/ShortNumber.h"
#include "common/UIPanelName.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/PlayerManager.h"

void HudCoinController::Start() {
  if (auto* label = gameObject().Find(LABEL_NAME)) amount = label->GetComponent<engine::Text>();
  updateCoin();
  // Registering does not call the listener, so the first text comes from the direct call above.
  PlayerManager::AddBalanceListener(*this, PlayerManager::Balance::Coin, [this] { updateCoin(); });
  if (auto* child = gameObject().Find(REDEEM_BUTTON_NAME)) {
    mRedeemBtn = child->GetComponent<engine::Button>();
    if (mRedeemBtn) mRedeemBtn->onClick.AddListener([this] { OnRedeem(); });
  }
}

void HudCoinController::OnRedeem() { PanelOpener::Show(UIPanelName::UI_PANEL_CASH_OUT); }

std::string HudCoinController::CoinText(float coin) {
  std::string text;
  WriteCoinText(coin, text);
  return text;
}

void HudCoinController::WriteCoinText(float coin, std::string& out) {
  if (std::fabs(coin) >= SHORT_FROM) return void(out = ShortNumberText(coin));
  // Infinities already left through the short form, so only NaN gets here; converting it to an
  // integer below would be undefined.
  if (!std::isfinite(coin)) {
    char buf[48];
    const auto r =
        std::to_chars(buf, buf + sizeof buf, static_cast<double>(coin), std::chars_format::fixed, 2);
    return void(out.assign(buf, r.ptr));
  }
  // Two decimals of the exact value, ties to even: a float times 100 is exact in a double, so its
  // nearest whole number is the rounding the general formatter makes, at a fraction of its cost.
  auto cents = static_cast<int64_t>(std::nearbyint(std::fabs(static_cast<double>(coin)) * 100));
  char buf[24];
  char* const end = buf + sizeof buf;
  char* at = end;
  // At least three digits are written, so small sums keep their zeros: 5 cents gives '5', '0',
  // '.', '0' from the right, read as "0.05".
  for (int digit = 0; digit < 3 || cents > 0; ++digit, cents /= 10) {
    if (digit == 2) *--at = '.';
    *--at = static_cast<char>('0' + cents % 10);
  }
  // The sign comes from the unrounded value, so -0.001 reads "-0.00".
  if (std::signbit(coin)) *--at = '-';
  out.assign(at, end);
}

void HudCoinController::updateCoin() {
  auto* player = PlayerManager::Instance();
  if (amount && player) WriteCoinText(player->GetPlayerCoin(), amount->text);
}
