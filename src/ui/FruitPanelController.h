#pragma once
// The fruit collection: a cell per fruit id, lit with its count for the fruits the player owns,
// and a header with the number of kinds owned. Redrawn each time the panel is shown.
#include "ui/FramedPanelController.h"

class FruitPanelController : public FramedPanelController {
 public:
  static constexpr const char* CELL_PREFIX = "fruit_";  // + the fruit id
  static constexpr const char* COUNT_LABEL_NAME = "Count";
  static constexpr const char* HEADER_LABEL_NAME = "Header";
  static constexpr const char* HEADER_PREFIX = "Collected ";  // then "2/25"
  // Deactivated in the first frame; the shop's hidden group holds a button of the same name.
  static constexpr const char* REDEEM_BUTTON_NAME = "btn_redeem";
  static constexpr const char* REDEEM_TIP_PREFIX = "Collect ";
  static constexpr const char* REDEEM_TIP_SUFFIX = " more kinds of fruit to redeem them";

  FruitPanelController();
  void Start() override;
  void OnEnable() override;
  void OnCloseBtnClicked() override { OnBack(); }

  void UpdateFruits();
  void InitFruitsText();
  void InitFruits();
  void OnBack();
  void OnRedeem();
};
