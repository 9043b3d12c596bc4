#pragma once
// The settings, opened from the menu: the terms and the privacy buttons open the one
// terms-and-privacy page.
#include "ui/FramedPanelController.h"

class SettingsPanelController : public FramedPanelController {
 public:
  static constexpr const char* TERMS_BUTTON_NAME = "btn_terms";
  static constexpr const char* PRIVACY_BUTTON_NAME = "btn_privacy";

  SettingsPanelController();
  void Start() override;
  void OnCloseBtnClicked() override { OnBack(); }

  void OnBack();
  void OnClickTerms();
  void OnClickPrivacy();
};
