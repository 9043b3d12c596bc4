#pragma once
// The shop: four offers that answer with toasts; nothing is sold yet. The two ball packs answer
// with the AD tip panel's not-enough-coins toast whatever the balance, so their prices lie far
// beyond what a player earns.
#include "ui/FramedPanelController.h"

class ShopPanelController : public FramedPanelController {
 public:
  static constexpr const char* BUTTON_NAMES[4] = {"btn_shop_1", "btn_shop_2", "btn_shop_3", "btn_shop_4"};
  // Deactivated in the first frame.
  static constexpr const char* HIDDEN_GROUP_NAME = "group_redeem";
  static constexpr const char* RESTORE_TIP = "There are no purchases to restore";

  ShopPanelController();
  void Start() override;
  void OnCloseBtnClicked() override { OnBack(); }

  void OnBtn1Click() {}
  void OnBtn2Click();
  void OnBtn3Click();
  void OnBtn4Click();
  void OnBack();
};
