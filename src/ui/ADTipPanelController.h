#pragma once
// "More balls": shown when the stock is empty or from the ball counter. It tells the player how
// many balls are left, when the next one comes back and how many video refills are left today,
// and offers 30 balls for a video (and, in the organic variant, for 0.5 coins).
#include <string>

#include "common/UIPanelName.h"
#include "engine/core/Object.h"
#include "player/PlayerManager.h"
#include "ui/FramedPanelController.h"
#include "ui/RewardedVideoRequest.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class ADTipPanelController : public FramedPanelController {
 public:
  static constexpr const char* ORGANIC_NAME = PlayerManager::ORGANIC;
  static constexpr const char* NON_ORGANIC_NAME = "non_organic";
  static constexpr const char* FREE_AD_NAME = "btn_free_ad";
  static constexpr const char* BUY_NAME = "btn_buy";
  static constexpr const char* BALLS_NAME = "balls_left";
  static constexpr const char* NEXT_BALL_NAME = "next_ball";
  static constexpr const char* REFILLS_NAME = "refills";
  static constexpr const char* OFFER_NAME = "offer";

  static constexpr int VIDEO_BALLS = 30;
  static constexpr int BUY_BALLS = 30;
  static constexpr float BUY_PRICE = 0.5f;

  static constexpr const char* BALLS_PREFIX = "Balls left: ";
  static constexpr const char* NEXT_BALL_PREFIX = "Next free ball in ";
  static constexpr const char* STOCK_FULL_TEXT = "Your stock is full";
  static constexpr const char* REFILLS_PREFIX = "Video refills left today: ";
  static constexpr const char* OFFER_TEXT = "Watch a video: +30 balls";
  static constexpr const char* NO_REFILLS_OFFER_TEXT = "No video refills left today: new ones at midnight";
  static constexpr const char* NO_REFILLS_TIP = "No video refills left today. Come back tomorrow!";
  static constexpr const char* NOT_ENOUGH_COINS_TIP = "Not enough coins to buy balls.";

  RewardedVideoRequest mVideo;
  engine::Ref<engine::GameObject> organicObject;
  engine::Ref<engine::GameObject> nonOrganicObject;
  engine::Ref<engine::Button> button;  // the organic variant's free-with-video button

  ADTipPanelController() : FramedPanelController(UIPanelName::UI_PANEL_AD_TIP) {}

  void Start() override;
  void OnEnable() override;
  void Update() override;

  void OnCloseBtnClicked() override;
  // `shown`: the free-with-video button that was tapped, which the double-tap block covers.
  void OnClickFreeAD(engine::Button* shown);
  void OnRewardedVideoClosed(bool pResult);
  void OnClickBuy();

  // "Next free ball in 4:59", the full-stock text, or nothing before the refill tick has counted.
  static std::string NextBallText(int ball, int ballMax, int secondsLeft);

 private:
  void Refresh();
  engine::Text* Label(const char* name) const;
};
