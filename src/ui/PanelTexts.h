#pragma once
// Toast texts that more than one panel shows.
struct PanelTexts {
  // When the cash balance is too small: the AD tip panel's buy button and the shop's cash offers.
  static constexpr const char* NOT_ENOUGH_CASH_TIP = "Not enough cash yet. Keep playing to earn more!";
  static constexpr float TIP_SECONDS = 1.5f;
};
