#pragma once
// The prize wheel panel: one rewarded video buys one spin. The prize is drawn when the video has
// closed, the wheel turns several times and stops on it, and the reward tip shows it until OK
// takes it. Leaving without a spin may show an interstitial.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/UIPanelName.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "slots/SpinItem.h"
#include "ui/FramedPanelController.h"
#include "ui/RewardedVideoRequest.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class ADSpinController : public FramedPanelController {
 public:
  static constexpr const char* SLICE_NAME_PREFIX = "SpinItem_";
  static constexpr const char* SLICE_ICON_NAME = "Icon";
  static constexpr const char* SLICE_TEXT_NAME = "Value";
  static constexpr const char* NO_PRIZE_TIP = "The wheel has no prize to give right now.";
  static constexpr const char* BALL_ICON = "common/icon_ball";
  static constexpr const char* TOKEN_ICON = "common/icon_token";
  static constexpr const char* COIN_ICON = "common/icon_coin";
  static constexpr float SLICE_RADIUS = 600;
  static constexpr float SPIN_SECONDS = 4.1679997f;
  static constexpr float END_DELAY_SECONDS = 0.8f;
  static constexpr int MIN_TURNS = 6, MAX_TURNS = 7;

  // The frame's close control leaves without spinning.
  engine::Ref<engine::GameObject> back_button;
  std::string spin_item;  // template path of one slice
  std::vector<SpinItem> reward_list;
  engine::Ref<engine::GameObject> spin;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::GameObject> reward_tip;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> valueText;
  engine::Ref<engine::Button> okButton;
  SpinFont coin_font, token_font;
  engine::AnimationCurve curve;
  bool isSpin = false;
  RewardedVideoRequest mVideo;  // holds mStartRewardVideo
  std::optional<SpinItem> reward;

  ADSpinController() : FramedPanelController(UIPanelName::UI_PANEL_SPIN) {}

  void Start() override;
  void ButtonClicked();
  void OnRewardedVideoClosed(bool pResult);
  void BeginSpin();
  void EndedSpin();
  void ShowReward();
  void AddReward();
  void OkButtonClicked();
  void BackButtonClicked();
  void ResetSpinSetting();
  void SetupSpinUIByConfig();
  // Esc and the close control: only while the panel is ready (no video, turn or prize).
  void OnCloseBtnClicked() override;
  bool Busy() const { return mVideo.mStartRewardVideo || isSpin || reward.has_value(); }

 private:
  engine::Routine EndedSpinAfterDelay();
  void ShowControls(bool show);
  int64_t mRewardEntry = 0;  // the pending reward of the prize drawn
};
