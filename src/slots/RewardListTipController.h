#pragma once
// The reward list, opened by the slot machine's reward-list button: what three of a kind on the
// reels pays, one row per prize of the machine's own prize table. It only needs to close.
#include "common/UIPanelName.h"
#include "ui/FramedPanelController.h"

class RewardListTipController : public FramedPanelController {
 public:
  static constexpr const char* ROW_PREFIX = "prize_";   // + the prize's symbol
  static constexpr const char* SYMBOL_NAME = "Symbol";  // + 1 to 3, the symbol on each reel
  static constexpr const char* TEXT_NAME = "Text";

  RewardListTipController() : FramedPanelController(UIPanelName::UI_PANEL_REWARD_LIST) {}

  // The fruit rows show the fruits the machine offers now.
  void OnEnable() override;
};
