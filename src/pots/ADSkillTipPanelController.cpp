/*
 * Shows the ad skill currently on offer and grants it once its rewarded video has been watched.
 * The skill id held by SkillManager selects a row of a fixed table, which supplies the title,
 * description and icon; an update notification fills the panel again. A click starts the video,
 * and its result either reports that the video ended unwatched or records the reward, announces
 * its use and closes the panel.
 */
#include "pots/ADSkillTipPanelController.h"

#include <array>

#include "common/GameTool.h"
#include "common/NotificationCenter.h"
#include "common/ThemeManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/PendingRewards.h"
#include "pots/AdSkillController.h"
#include "pots/SkillManager.h"

namespace {
using SkillText = ADSkillTipPanelController::SkillText;

// The position in the table is the skill id minus 1, so a row inserted in the middle would shift
// the ids of all rows after it. The last number is the icon's width; the height is the same for
// every row.
constexpr std::array<SkillText, 8> kTexts = {{
    {"Token x2", "Every token a brick pays\ncounts double for 60 seconds.", "icon_1", 270},
    {"Rich Board", "Obstacles and empty cells turn\ninto coin and token bricks.", "icon_2", 276},
    {"Free Slots", "One free run of\nthe slot machine.", "icon_3", 246},
    {"Slow Pot", "The moving pot slows down\nfor 60 seconds: easier to hit.", "icon_4", 240},
    {"Bouncy Balls", "Your next 10 balls\nare extra bouncy.", "icon_5", 378},
    {"Ball Rain", "10 free balls,\none every 1.5 seconds.", "icon_6", 270},
    {"Token Storm", "Obstacles turn into tokens, token bricks heal,\nand obstacles stay away for 60 seconds.",
     "icon_7", 276},
    {"Big Bomb", "Every item on the board\nblows up.", "icon_8", 276},
}};
// Skill 7 is the "Token Storm" row, kTexts[6]. Its icon is placed at y -80 instead of -38, so this
// id must follow if the rows are reordered.
constexpr int kLowIconSkill = 7;
constexpr engine::Vec2 kIconPosition{0, -38}, kLowIconPosition{0, -80};

template <class T>
T* Child(engine::GameObject& root, const char* name) {
  // Gives null if either the object or the component is missing. Callers then skip that part, so a
  // renamed object leaves its piece of the panel unchanged without an error.
  engine::GameObject* child = root.FindDeep(name);
  return child ? child->GetComponent<T>() : nullptr;
}
}  // namespace

const SkillText* ADSkillTipPanelController::TextFor(int id) {
  // Ids 1 to 8 are valid; 0 and 9 give null. The pointer refers to static data and stays valid.
  return id >= 1 && id <= static_cast<int>(kTexts.size()) ? &kTexts[id - 1] : nullptr;
}

void ADSkillTipPanelController::Start() {
  FramedPanelController::Start();
  button = Child<engine::Button>(gameObject(), VIDEO_BUTTON_NAME);
  if (button) button->onClick.AddListener([this] { OnClickFreeAD(); });
  AddHandler(AdSkillController::UPDATE_AD_SKILL, [this] { UpdateADSkill(); });
  if (NotificationCenter* center = NotificationCenter::DefaultCenter())
    center->AddObserver(this, AdSkillController::UPDATE_AD_SKILL);
  // Fills the panel at once, without waiting for the first update notification.
  OnUpdateUI();
}

void ADSkillTipPanelController::OnUpdateUI() {
  const SkillManager* skills = SkillManager::Instance();
  const SkillText* text = skills ? TextFor(skills->mAdSkillID) : nullptr;
  // With no manager or an id outside the table, the panel keeps what it showed before.
  if (!text) return;
  SetTitle(text->title);
  SetDesc(text->desc);
  SetIcon(text->icon, text->iconWidth, ICON_HEIGHT);
  // Set on every update, so the icon moves back up when the offer changes from skill 7 to another.
  if (auto* icon = Child<engine::RectTransform>(gameObject(), ICON_NAME))
    icon->SetAnchoredPosition(skills->mAdSkillID == kLowIconSkill ? kLowIconPosition : kIconPosition);
}

void ADSkillTipPanelController::SetTitle(const std::string& title) {
  if (auto* label = Child<engine::Text>(gameObject(), TITLE_NAME)) label->text = title;
}

void ADSkillTipPanelController::SetDesc(const std::string& desc) {
  if (auto* label = Child<engine::Text>(gameObject(), DESC_NAME)) label->text = desc;
}

void ADSkillTipPanelController::SetIcon(const std::string& iconName, float width, float height) {
  auto* image = Child<engine::Image>(gameObject(), ICON_NAME);
  ThemeManager* themes = ThemeManager::Instance();
  if (!image || !themes) return;
  image->sprite = themes->loadImagePath(AdSkillController::IMAGE_PREFIX + iconName);
  if (auto* rect = image->rectTransform()) rect->SetSizeDelta({width, height});
}

void ADSkillTipPanelController::OnClickFreeAD() {
  GameTool::PreventMultipleClicks(button.get(), RewardedVideoRequest::BLOCK_SECONDS);
  // If no video starts, nothing is posted, so the 1 below goes out just for a started request.
  if (!mVideo.Start(*this, [this](bool pResult) { OnRewardedVideoClosed(pResult); })) return;
  // The offer's clock stops while its video plays.
  if (NotificationCenter* center = NotificationCenter::DefaultCenter())
    center->PostNotification(this, AdSkillController::ON_START_REWARD_VIDEO, 1);
}

void ADSkillTipPanelController::OnRewardedVideoClosed(bool pResult) {
  // Read before Watched() is called, so it holds the state from before that call.
  const bool requested = mVideo.mStartRewardVideo;
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  if (!mVideo.Watched(pResult)) {
    // The 0 answers the 1 posted by OnClickFreeAD. When the video was watched, ON_USE_AD_SKILL is
    // posted instead.
    if (requested && center) center->PostNotification(this, AdSkillController::ON_START_REWARD_VIDEO, 0);
    return;
  }
  // On disk before anything else: the skill is owed until the widget fires it.
  if (const SkillManager* skills = SkillManager::Instance())
    PendingRewards::Add(PendingRewards::AD_SKILL, skills->mAdSkillID);
  if (center) center->PostNotification(this, AdSkillController::ON_USE_AD_SKILL);
  OnClose();
}

void ADSkillTipPanelController::OnCloseBtnClicked() {
  // An interstitial can follow just this way of closing. After a watched video,
  // OnRewardedVideoClosed calls OnClose directly and bypasses it.
  OnClose();
  RewardedVideoRequest::MaybeShowInterstitial();
}
