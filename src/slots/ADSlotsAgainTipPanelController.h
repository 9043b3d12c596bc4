#pragma once
// The slots-again panel: after a losing or fruit spin, one more spin for a video. The spin starts
// at once when the machine is idle and is queued otherwise.
#include "common/UIPanelName.h"
#include "engine/core/Object.h"
#include "ui/FramedPanelController.h"
#include "ui/RewardedVideoRequest.h"

namespace engine {
class Button;
}

class ADSlotsAgainTipPanelController : public FramedPanelController {
 public:
  static constexpr const char* FREE_AD_NAME = "btn_free_ad";

  engine::Ref<UIEventTrigger> mbtnClose;
  RewardedVideoRequest mVideo;
  engine::Ref<engine::Button> button;

  ADSlotsAgainTipPanelController() : FramedPanelController(UIPanelName::UI_PANEL_AD_SLOTS_AGAIN) {}

  void Start() override;
  // No interstitial here.
  void OnCloseBtnClicked() override { OnClose(); }
  void OnClickFreeAD();
  void OnRewardedVideoClosed(bool pResult);
};
