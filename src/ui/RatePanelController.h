#pragma once
// The rate prompt: the player picks one to five stars and presses the rate button. Five stars
// open the store page, fewer show a thank-you tip; either way the rating and its time are stored.
// Closing without rating stores the skip time and resets the panel.
#include <vector>

#include "engine/core/Object.h"
#include "ui/FramedPanelController.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class RatePanelController : public FramedPanelController {
 public:
  static constexpr const char* STAR_PREFIX = "star_";  // + 1 to 5; each star's tag is its number
  static constexpr const char* RATE_BUTTON_NAME = "btn_rate";
  static constexpr const char* RATE_ICON_NAME = "Icon";
  static constexpr const char* STAR_EMPTY_IMAGE = "common/star_empty";
  static constexpr const char* STAR_FULL_IMAGE = "common/star_full";
  static constexpr const char* THANKS_TIP = "Thank you for your rating!";
  static constexpr int STAR_COUNT = 5;
  static constexpr int STORE_RATING = 5;

  int rate = 0;
  std::vector<engine::Ref<engine::Button>> starList;
  engine::Ref<engine::GameObject> mRateBtnGb;

  RatePanelController();
  void Start() override;

  void OnStarBtnClicked(engine::GameObject& gb);
  void SetBtnRateEnabled(bool enable);
  void ResetUI();
  void OnBtnRateClick();
  void OnCloseBtnClicked() override;

 private:
  void ShowStars(int full);
};
