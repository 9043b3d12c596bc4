/*
 * Keeps a pot's label in step with the skill in the pot's slot. Start shows the skill once and
 * then registers for the notification, whose handler was set in Awake; both ways lead through
 * UpdateSkill to UpdateSkillUI. That method returns early when the skill and theme match what it
 * last showed, and otherwise works out the icon, size, position and text before touching the
 * children.
 */
#include "pots/PotRewardController.h"

#include <charconv>
#include <string_view>

#include "common/NotificationCenter.h"
#include "common/ThemeManager.h"
#include "common/ThemedSprite.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "pots/SkillManager.h"

void PotRewardController::Awake() {
  AddHandler(SkillManager::UPDATE_SKILL, [this] { UpdateSkill(); });
}

void PotRewardController::Start() {
  // Taken before the first UpdateSkill, which may move the icon. Read afterwards, it could include
  // the coin-brick drop, and each later layout would start from the wrong place.
  if (engine::GameObject* icon = gameObject().Find(ICON_NAME))
    mImageOriginalPos = icon->transform().localPosition().xy();
  UpdateSkill();
  if (NotificationCenter* center = NotificationCenter::DefaultCenter())
    center->AddObserver(this, SkillManager::UPDATE_SKILL);
}

void PotRewardController::UpdateSkill() {
  if (const SkillManager* skills = SkillManager::Instance())
    UpdateSkillUI(skills->GetPotSkillWithIndex(potIndex));
}

std::string PotRewardController::AmountText(float amount) {
  char buf[32];
  // to_chars writes no terminating zero, so the returned end pointer sets the string's length.
  const auto end = std::to_chars(buf, buf + sizeof buf, amount).ptr;
  return std::string(buf, end);
}

void PotRewardController::UpdateSkillUI(const Skill& skill) {
  const ThemeManager* themes = ThemeManager::Instance();
  const std::string_view theme = themes ? std::string_view(themes->Theme) : std::string_view();
  // extraId is compared as well because two draws of the same fruit skill can carry different
  // fruits.
  if (mShown && mShown->rewardType == skill.rewardType && mShown->id == skill.id &&
      mShown->extraId == skill.extraId && mShown->rewardAmount == skill.rewardAmount &&
      mShown->theme == theme)
    return;
  mShown = Shown{skill.rewardType, skill.id, skill.extraId, skill.rewardAmount, std::string(theme)};
  engine::GameObject* icon = gameObject().Find(ICON_NAME);
  engine::GameObject* label = gameObject().Find(TEXT_NAME);
  auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
  auto* rect = icon ? icon->GetComponent<engine::RectTransform>() : nullptr;
  auto* text = label ? label->GetComponent<engine::Text>() : nullptr;

  // These defaults are the token layout. Each case changes just what differs, so the label
  // recovers its size, position and text after a coin brick without an undo step.
  std::string path = ICON_TOKEN;
  engine::Vec2 size = ICON_SIZE;
  engine::Vec2 position = mImageOriginalPos;
  bool layOut = true;
  bool showText = true;
  std::string amount = AmountText(skill.rewardAmount);
  switch (skill.rewardType) {
    case SkillManager::ITEM_NONE:
      if (skill.id == Skill::OBSTACLE_TO_TOKEN_ID) {
        path = ICON_OBSTACLE_TO_TOKEN;
        size = OBSTACLE_TO_TOKEN_ICON_SIZE;
        amount = OBSTACLE_TO_TOKEN_TEXT;
      } else if (skill.id == Skill::ADD_COIN_BRICK_ID) {
        path = ICON_COIN_BRICK;
        size = COIN_BRICK_ICON_SIZE;
        // Works on a copy of the resting position, so drops do not add up: a resting y of 10 gives
        // -20 each time.
        position.y -= COIN_BRICK_ICON_DROP;
        showText = false;
      } else {
        layOut = false;  // an unknown board effect: only the icon changes
      }
      break;
    case SkillManager::ITEM_COIN:
      path = ICON_COIN;
      break;
    case SkillManager::ITEM_BALL:
      path = ICON_BALL;
      break;
    case SkillManager::ITEM_FRUIT:
      path = ICON_FRUIT_PREFIX + std::to_string(skill.extraId);
      break;
    default:  // tokens and unknown kinds
      break;
  }
  if (image)
    if (ThemeManager::Instance()) image->sprite = ThemedSprite(path);
  if (!layOut) return;
  if (rect) rect->SetSizeDelta(size);
  if (icon) icon->transform().SetLocalPosition({position.x, position.y, 0});
  if (label) label->SetActive(showText);
  if (text && showText) text->text = amount;
}
