#pragma once
// The AD skill tip panel: what the skill on offer does, and a button that plays a video for it.
// After the video the widget activates the skill; closing the panel may show an interstitial.
#include <string>

#include "common/NotificationHandlers.h"
#include "common/UIPanelName.h"
#include "engine/core/Object.h"
#include "ui/FramedPanelController.h"
#include "ui/RewardedVideoRequest.h"

namespace engine {
class Button;
}

class ADSkillTipPanelController : public FramedPanelController, public NotificationHandlers {
 public:
  static constexpr const char* TITLE_NAME = "skill_title";
  static constexpr const char* DESC_NAME = "skill_desc";
  static constexpr const char* ICON_NAME = "skill_icon";
  static constexpr const char* VIDEO_BUTTON_NAME = "btn_free_ad";
  static constexpr float ICON_HEIGHT = 258;

  // Title, description and icon of one AD skill.
  struct SkillText {
    const char* title;
    const char* desc;
    const char* icon;
    float iconWidth;
  };
  // Null for an id outside 1 to 8.
  static const SkillText* TextFor(int id);

  RewardedVideoRequest mVideo;
  engine::Ref<engine::Button> button;

  ADSkillTipPanelController() : FramedPanelController(UIPanelName::UI_PANEL_AD_SKILL_TIP) {}

  void Start() override;
  void OnUpdateUI();
  void UpdateADSkill() { OnUpdateUI(); }
  void SetTitle(const std::string& title);
  void SetDesc(const std::string& desc);
  void SetIcon(const std::string& iconName, float width, float height);
  void OnClickFreeAD();
  void OnRewardedVideoClosed(bool pResult);
  void OnCloseBtnClicked() override;
};
