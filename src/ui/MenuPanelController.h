#pragma once
// The menu, opened from the board's menu button: shop, fruits, settings and the contact link.
#include "ui/FramedPanelController.h"

class MenuPanelController : public FramedPanelController {
 public:
  static constexpr const char* SHOP_BUTTON_NAME = "btn_shop";
  static constexpr const char* FRUIT_BUTTON_NAME = "btn_fruit";
  static constexpr const char* SETTINGS_BUTTON_NAME = "btn_settings";
  static constexpr const char* CONTACT_BUTTON_NAME = "btn_contact";
  // Switched off when the menu is created.
  static constexpr const char* HIDDEN_CHILD_NAME = "btn_redeem";

  MenuPanelController();
  void Awake() override;
  void Start() override;
  void OnCloseBtnClicked() override { OnBack(); }

  void OnBack();
  void OnShop();
  void OnFruit();
  void OnSettings();
  void OnContact();
};
