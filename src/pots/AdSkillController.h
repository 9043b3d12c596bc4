#pragma once
// The AD skill widget: shows the skill on offer with a 60-second ring, opens the tip panel on a
// tap, flies the tip in and fires the skill after a watched video, counts a timed skill down while
// a point circles the icon, and slides aside for 30 seconds when an offer is not taken.
#include <string>

#include "common/NotificationHandlers.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class AdSkillController : public engine::Component, public NotificationHandlers {
 public:
  static constexpr const char* PRE_STATE_NAME = "ad_skill_offer";
  static constexpr const char* USING_STATE_NAME = "ad_skill_using";
  static constexpr const char* TIP_NAME = "ad_skill_tip";
  static constexpr const char* USE_BUTTON_NAME = "btn_use";
  static constexpr const char* ICON_NAME = "icon";
  static constexpr const char* TITLE_NAME = "title";
  static constexpr const char* WAITING_COUNT_NAME = "waiting_count";
  static constexpr const char* RING_NAME = "progress_ring";
  static constexpr const char* RING_MARKER_NAME = "ring_marker";
  static constexpr const char* COUNTDOWN_NAME = "countdown";
  static constexpr const char* HIGHLIGHT_NAME = "highlight_point";
  static constexpr const char* IMAGE_PREFIX = "ad_skill/";
  static constexpr const char* UNIT_SUFFIX = "s";
  static constexpr const char* USE_ANIMATION_STATE = "play";

  // Notifications: a new offer, a watched video, and the tip panel's video starting (data 1) or
  // ending without a reward (data 0).
  static constexpr const char* UPDATE_AD_SKILL = "UpdateADSkill";
  static constexpr const char* ON_USE_AD_SKILL = "OnUseADSkill";
  static constexpr const char* ON_START_REWARD_VIDEO = "OnStartADSkillRewardVideo";

  static constexpr int OFFER_SECONDS = 60;
  static constexpr float REST_SECONDS = 30;
  static constexpr float SLIDE_DISTANCE = 300;
  static constexpr float SLIDE_SECONDS = 0.8f;
  static constexpr float TIP_FLY_SECONDS = 1;
  static constexpr float ACTIVATION_SECONDS = 2;
  static constexpr float USE_TIP_SECONDS = 1.5f;
  static constexpr float TITLE_HEIGHT = 48;
  static constexpr float RING_FULL = 0.86f;
  static constexpr float RING_STEP = 0.012f;
  static constexpr float RING_EASE_SECONDS = 0.6f;
  static constexpr float RING_RADIUS = 72;
  static constexpr float HIGHLIGHT_RADIUS = 70;
  static constexpr float HIGHLIGHT_STEP = 3;

  engine::Animator* ani = nullptr;
  engine::Ref<engine::GameObject> use_tip;
  engine::Ref<engine::GameObject> mPreStateObj;
  engine::Ref<engine::GameObject> mUsingStateObj;
  engine::Ref<engine::GameObject> mHighlightPoint;  // in mUsingStateObj
  engine::Ref<engine::GameObject> mTip;
  engine::Ref<engine::Button> btn_use;
  int mState = -1;
  int mADSkillId = -1;
  float curPercent = 0;
  int mCountDown = 0;
  int mWaittingUseCount = OFFER_SECONDS;

  void Start() override;
  void FixedUpdate() override;

  void UpdateADSkill();
  void OnUseADSkill();
  void OnUseTip();
  void SwtichState(int state);
  void StartWattingUseCount();
  void OnSkillCountDown();
  void UpdateCurrentADSkill();
  engine::Routine SetWaittingBgProgress(int count);
  void moveHighLightPoint();
  void ResetWaittingCount() { mWaittingUseCount = OFFER_SECONDS; }
  void OnStartADSkillRewardVideo();
  // The tip panel's video ended without a reward: the offer clock runs again from 60.
  void OnRewardVideoEndedUnpaid();

  // Title width per AD skill id (1 to 8); 0 for any other id.
  static float TitleWidth(int id);

 private:
  void SetStateIcon(const std::string& icon);
  void SetStateTitle(const std::string& title, const std::string& usingTitle, float width, float height);
  void SetTipsIcon(const std::string& icon);
  void SetWaittingUseCountText(const std::string& text);
  void StartOfferClock();
  void Delay(std::function<void()> action, float seconds);
  engine::Image* ViewImage(engine::GameObject* view, const char* name) const;
  engine::Text* ViewText(engine::GameObject* view, const char* name) const;

  // Bumped to stop the in-use countdown's own tick without touching a new offer's tick.
  int mCountDownRun = 0;
};
