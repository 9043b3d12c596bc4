/*
 * Fills the frame of a video-offer panel with images, texts and buttons, then attaches the
 * controller for that panel. BuildAdPanel picks one of three builders by the panel's name, and
 * each builder lays out fixed positions inside the frame through the shared UI builders. Many
 * children take their names from constants of the controller class, so builder and controller
 * agree on a name without repeating the string. The controller goes on last, when the children it
 * may look up already exist.
 */
#include "scene/AdPanelScene.h"

#include "common/UIPanelName.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "pots/ADSkillTipPanelController.h"
#include "scene/UiBuilders.h"
#include "slots/ADSlotsAgainTipPanelController.h"
#include "ui/ADTipPanelController.h"

namespace scene {
namespace {
constexpr engine::Color kInk{0.16f, 0.22f, 0.38f, 1};

// The Button component and the label both go on the image's own object, so moving or hiding that
// object takes the whole button along. labelX shifts the text sideways: callers pass 20 with the
// common/button_ad sprite and 0 with the yellow one.
engine::GameObject& MakeButton(engine::GameObject& parent, const char* name, const char* sprite,
                               const std::string& label, engine::Vec2 position, float labelX) {
  engine::Image& image = MakeImage(parent, name, sprite, position);
  image.gameObject().AddComponent<engine::Button>();
  MakeText(image.gameObject(), "Label", label, 40, {260, 80}, {labelX, 4});
  return image.gameObject();
}

void BuildAdTip(engine::GameObject& panel) {
  using P = ADTipPanelController;
  MakeImage(panel, "BallPack", "ui_ad/ball_pack", {0, 250});
  MakeText(panel, P::BALLS_NAME, "", 48, {760, 64}, {0, 90}, engine::TextAnchor::MiddleCenter, kInk);
  MakeText(panel, P::NEXT_BALL_NAME, "", 40, {760, 56}, {0, 30}, engine::TextAnchor::MiddleCenter, kInk);
  MakeText(panel, P::REFILLS_NAME, "", 40, {760, 56}, {0, -30}, engine::TextAnchor::MiddleCenter, kInk);
  MakeText(panel, P::OFFER_NAME, "", 40, {760, 56}, {0, -110}, engine::TextAnchor::MiddleCenter, kInk);
  // The two button rows share one place, (0, -300), and both hold a child called FREE_AD_NAME. A
  // search for that name has to start from the row, since from the panel it is ambiguous. Both
  // rows are left active here.
  engine::GameObject& nonOrganic = MakeRect(panel, P::NON_ORGANIC_NAME, {760, 140}, {0, -300});
  MakeButton(nonOrganic, P::FREE_AD_NAME, "common/button_ad", "+30 balls", {0, 0}, 20);
  engine::GameObject& organic = MakeRect(panel, P::ORGANIC_NAME, {760, 140}, {0, -300});
  MakeButton(organic, P::FREE_AD_NAME, "common/button_ad", "+30 balls", {-190, 0}, 20);
  MakeButton(organic, P::BUY_NAME, "common/button_yellow", "30 for 0.50", {190, 0}, 0);
  panel.AddComponent<ADTipPanelController>();
}

void BuildAdSkillTip(engine::GameObject& panel) {
  using P = ADSkillTipPanelController;
  MakeText(panel, P::TITLE_NAME, "", 60, {760, 80}, {0, 300}, engine::TextAnchor::MiddleCenter, kInk);
  MakeImage(panel, P::ICON_NAME, "ad_skill/icon_5", {0, -38}, {378, P::ICON_HEIGHT});
  MakeText(panel, P::DESC_NAME, "", 38, {780, 110}, {0, -240}, engine::TextAnchor::MiddleCenter, kInk);
  MakeButton(panel, P::VIDEO_BUTTON_NAME, "common/button_ad", "Use it free", {0, -380}, 20);
  panel.AddComponent<ADSkillTipPanelController>();
}

void BuildSlotsAgain(engine::GameObject& panel) {
  MakeImage(panel, "SlotsIcon", "slots/symbol_6", {0, 150}, {240, 240});
  MakeText(panel, "offer", "One more spin?\nWatch a video and\nthe reels turn again.", 44, {780, 180},
           {0, -80}, engine::TextAnchor::MiddleCenter, kInk);
  MakeButton(panel, ADSlotsAgainTipPanelController::FREE_AD_NAME, "common/button_ad", "Spin again", {0, -300},
             20);
  panel.AddComponent<ADSlotsAgainTipPanelController>();
}
}  // namespace

bool BuildAdPanel(engine::GameObject& panel, const std::string& name) {
  if (name == UIPanelName::UI_PANEL_AD_TIP) {
    BuildAdTip(panel);
    return true;
  }
  if (name == UIPanelName::UI_PANEL_AD_SLOTS_AGAIN) {
    BuildSlotsAgain(panel);
    return true;
  }
  if (name == UIPanelName::UI_PANEL_AD_SKILL_TIP) {
    BuildAdSkillTip(panel);
    return true;
  }
  // A panel of another name comes back untouched, so the caller can go on to build it in a
  // different way.
  return false;
}

}  // namespace scene
