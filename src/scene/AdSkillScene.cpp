/*
 * Builds the board's AD skill widget as two stacked views, one for the offer and one for the skill
 * in use, with a tip, a hint and one tap area over them. The offer view starts visible and the
 * others start hidden. Pictures that could lie under a finger give up their raycasts, so taps go
 * to the transparent button. The animator and AdSkillController are added to the widget once its
 * children exist.
 */
#include "scene/AdSkillScene.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "pots/AdSkillController.h"
#include "scene/AnimationBuilders.h"
#include "scene/UiBuilders.h"

namespace scene {
namespace {
using W = AdSkillController;
constexpr engine::Vec2 kWidgetPosition{390, 760};
constexpr engine::Vec2 kIconSize{120, 115};
constexpr engine::Vec2 kTitlePosition{0, -112};
constexpr engine::Color kCountColor{1, 1, 1, 1};

// The icon and title that both views carry.
void IconAndTitle(engine::GameObject& view) {
  // Both views get children with these same names, so a lookup has to start from the view it
  // means.
  MakeImage(view, W::ICON_NAME, "ad_skill/icon_5", {0, 4}, kIconSize).raycastTarget = false;
  MakeImage(view, W::TITLE_NAME, "ad_skill/title_5", kTitlePosition, {126, W::TITLE_HEIGHT}).raycastTarget =
      false;
}
}  // namespace

void BuildAdSkillWidget(engine::GameObject& board) {
  engine::GameObject& widget = MakeRect(board, "AdSkillWidget", {200, 260}, kWidgetPosition);

  engine::GameObject& offer = MakeRect(widget, W::PRE_STATE_NAME, {200, 260});
  engine::Image& ring = MakeImage(offer, W::RING_NAME, "ad_skill/progress_ring", {}, {180, 180});
  // A filled image draws only the share given by fillAmount, here swept around the centre from the
  // bottom. It starts at RING_FULL, which is the controller's own constant for a complete ring.
  ring.type = engine::ImageType::Filled;
  ring.fillMethod = engine::FillMethod::Radial360;
  ring.fillOrigin = engine::FillOrigin::Bottom;
  ring.fillAmount = W::RING_FULL;
  ring.raycastTarget = false;
  MakeImage(offer, W::RING_MARKER_NAME, "ad_skill/ring_marker", {-54, -42}, {26, 26}).raycastTarget = false;
  IconAndTitle(offer);
  MakeText(offer, W::WAITING_COUNT_NAME, "", 34, {160, 44}, {0, -152}, engine::TextAnchor::MiddleCenter,
           kCountColor);

  engine::GameObject& inUse = MakeRect(widget, W::USING_STATE_NAME, {200, 260});
  IconAndTitle(inUse);
  MakeText(inUse, W::COUNTDOWN_NAME, "", 34, {160, 44}, {0, -152}, engine::TextAnchor::MiddleCenter,
           kCountColor);
  MakeImage(inUse, W::HIGHLIGHT_NAME, "ad_skill/highlight_point", {0, 70}, {30, 30}).raycastTarget = false;
  inUse.SetActive(false);

  engine::Image& tip = MakeImage(widget, W::TIP_NAME, "ad_skill/tip_5", {0, -40}, {300, 80});
  tip.raycastTarget = false;
  tip.gameObject().SetActive(false);

  engine::Image& hint = MakeImage(widget, "use_tip", "common/tip_bg", {-60, -210}, {300, 60});
  hint.raycastTarget = false;
  MakeText(hint.gameObject(), "Label", "Boost running!", 30, {280, 50});
  hint.gameObject().SetActive(false);

  // Over everything: the tap area of the whole widget.
  MakeColorRect(widget, W::USE_BUTTON_NAME, engine::Color::Clear(), {200, 260})
      .gameObject()
      .AddComponent<engine::Button>();

  using engine::AnimatedProperty;
  // The track's path is relative to the widget that carries the animator, so it names the in-use
  // view directly. The view grows from 1 to 1.18 in 0.15 seconds and is back at 1 by 0.45, the
  // length of the clip.
  auto pulse = Clip(W::USE_ANIMATION_STATE, 0.45f,
                    {Track(AnimatedProperty::Scale, W::USING_STATE_NAME,
                           {{0, 1, 1, 1}, {0.15f, 1.18f, 1.18f, 1}, {0.45f, 1, 1, 1}})});
  auto& animator = widget.AddComponent<engine::Animator>();
  animator.runtimeAnimatorController = OneShotController(pulse);
  auto& controller = widget.AddComponent<AdSkillController>();
  controller.ani = &animator;
  controller.use_tip = &hint.gameObject();
}

}  // namespace scene
