#pragma once
// The panel names: each panel's scene object carries its name, the key of the registry.
#include <array>

struct UIPanelName {
  static constexpr const char* UI_PANEL_RATE = "panel_rate";
  static constexpr const char* UI_PANEL_AD_TIP = "panel_ad_tip";
  static constexpr const char* UI_PANEL_REWARD_LIST = "panel_reward_list";
  static constexpr const char* UI_PANEL_AD_SKILL_TIP = "panel_ad_skill_tip";
  static constexpr const char* UI_PANEL_AD_SLOTS_AGAIN = "panel_ad_slots_again";
  static constexpr const char* UI_PANEL_MENU = "panel_menu";
  static constexpr const char* UI_PANEL_SPIN = "panel_spin";
  static constexpr const char* UI_PANEL_FRUITS = "panel_fruits";
  static constexpr const char* UI_PANEL_SHOP = "panel_shop";
  static constexpr const char* UI_PANEL_SETTINGS = "panel_settings";
  // The cash cards and the transactions, opened from the cash counter.
  static constexpr const char* UI_PANEL_CASH_OUT = "panel_cash_out";

  static constexpr std::array<const char*, 11> ALL = {
      UI_PANEL_RATE,           UI_PANEL_AD_TIP,   UI_PANEL_REWARD_LIST, UI_PANEL_AD_SKILL_TIP,
      UI_PANEL_AD_SLOTS_AGAIN, UI_PANEL_MENU,     UI_PANEL_SPIN,        UI_PANEL_FRUITS,
      UI_PANEL_SHOP,           UI_PANEL_SETTINGS, UI_PANEL_CASH_OUT};
};
