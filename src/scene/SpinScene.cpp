#include "scene/SpinScene.h"

#include <string>

#include "engine/assets/Prefabs.h"
#include "engine/core/Scene.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scene/AnimationBuilders.h"
#include "scene/PanelScene.h"
#include "scene/UiBuilders.h"
#include "slots/ADSpinController.h"
#include "slots/SpinPrizes.h"
#include "slots/SurfaceSpinController.h"

namespace scene {
namespace {
using engine::GameObject;
using engine::Vec2;

constexpr const char* kSliceTemplate = "Prefabs/SpinItem";
constexpr engine::Color kInk = panel::kInk;
const engine::Color kSliceCoinInk = engine::Color::Hex(0xFFD24A);
const engine::Color kTipCoinInk = engine::Color::Hex(0xC27400);

// On screen the wheel is kWheelSize across; inside the turning object the slices sit at the
// controller's radius, so that object is scaled down to fit.
constexpr float kWheelSize = 660;
constexpr float kSpinScale = kWheelSize * 0.34f / ADSpinController::SLICE_RADIUS;

// The path over the board, in board units: in from the left above the reels' row, down across the
// bricks in wide bends and out at the right above the pots.
constexpr Vec2 kPath[] = {{-640, 330}, {-330, 420},  {60, 330},   {360, 150},  {240, -80},
                          {-200, -40}, {-390, -250}, {-60, -420}, {330, -330}, {650, -180}};

// A gentle bob and a slow sway while the button travels.
std::shared_ptr<engine::AnimatorController> FloatController() {
  using engine::AnimatedProperty;
  auto clip =
      Clip("surface_spin_float", 1.6f,
           {Track(AnimatedProperty::Scale, "", {{0, 1, 1, 1}, {0.8f, 1.08f, 1.08f, 1}, {1.6f, 1, 1, 1}}),
            Track(AnimatedProperty::Rotation, "", {{0, -8}, {0.8f, 8}, {1.6f, -8}})});
  clip->loop = true;
  return OneShotController(clip);
}

GameObject& Slice(engine::Scene&, GameObject* parent) {
  GameObject& slice = MakeRect(*parent, "SpinItem", {260, 480});
  // The slice's top points at the wheel's centre: the icon nearer the hub, the amount outside.
  MakeImage(slice, ADSpinController::SLICE_ICON_NAME, "common/icon_coin", {0, 40}, {170, 170}).raycastTarget =
      false;
  MakeImage(slice, "Plate", "common/hud_bg", {0, -150}, {270, 120}).raycastTarget = false;
  // Turned over, so that the amount under the pointer at the top reads upright.
  engine::Text& value = MakeText(slice, ADSpinController::SLICE_TEXT_NAME, "", 96, {250, 110}, {0, -150});
  value.minFontSize = 56;
  value.transform().SetLocalRotation(180);
  return slice;
}

void RewardTip(GameObject& panel, ADSpinController& c) {
  GameObject& tip = MakeRect(panel, "RewardTip", {860, 1000});
  MakeImage(tip, "Plate", "common/panel_frame_small", {0, 20}, {760, 660});
  MakeText(tip, "Title", "You won", 60, {600, 80}, {0, 250}, engine::TextAnchor::MiddleCenter, kInk);
  c.icon = &MakeImage(tip, "RewardIcon", "common/icon_coin", {0, 125}, {160, 160});
  c.valueText = &MakeText(tip, "RewardValue", "", 80, {600, 100}, {0, -25});
  c.okButton = panel::Button(tip, "btn_ok", "common/button_green", "OK", {0, -175}, nullptr)
                   .GetComponent<engine::Button>();
  c.reward_tip = &tip;
}
}  // namespace

void BuildSurfaceSpin(GameObject& board) {
  static bool registered = false;
  if (!registered) {
    engine::Prefabs::Register(kSliceTemplate, &Slice);
    registered = true;
  }
  GameObject& root = MakeRect(board, "SurfaceSpin", {0, 0});
  auto& c = root.AddComponent<SurfaceSpinController>();
  root.AddComponent<engine::LineRenderer>();
  int k = 0;
  for (Vec2 p : kPath) c.Target.push_back(&MakeRect(root, "Point" + std::to_string(k++), {0, 0}, p));
  engine::Image& button = MakeImage(root, "SpinButton", "surface_spin", kPath[0], {150, 150});
  button.gameObject().AddComponent<engine::Button>();
  button.gameObject().AddComponent<engine::Animator>().runtimeAnimatorController = FloatController();
  c.spin = &button.gameObject();
}

void BuildSpinPanel(GameObject& panel) {
  auto& c = panel.AddComponent<ADSpinController>();
  c.back_button = panel.Find(FramedPanelController::CLOSE_NAME);
  c.spin_item = kSliceTemplate;
  // The slices' amounts sit on dark plates, the reward tip's on the light frame.
  c.reward_list = SpinPrizes::Default({96, kSliceCoinInk}, {96, engine::Color::White()});
  c.coin_font = {84, kTipCoinInk};
  c.token_font = {84, kInk};
  // Fast at first, a long slow run-out.
  c.curve = engine::AnimationCurve({{0, 0, 0, 2.6f}, {1, 1, 0, 0}});

  constexpr Vec2 centre{0, 40};
  MakeImage(panel, "WheelRim", "ui_ad/wheel_rim", centre, {kWheelSize * 700 / 640, kWheelSize * 700 / 640})
      .raycastTarget = false;
  GameObject& spin = MakeRect(panel, "Wheel", {kWheelSize / kSpinScale, kWheelSize / kSpinScale}, centre);
  spin.transform().SetLocalScale({kSpinScale, kSpinScale, 1});
  // The art's slices are centred on multiples of 22.5 degrees, the prizes between them: half a
  // slice round.
  engine::Image& art =
      MakeImage(spin, "WheelArt", "ui_ad/wheel", {}, {kWheelSize / kSpinScale, kWheelSize / kSpinScale});
  art.raycastTarget = false;
  art.transform().SetLocalRotation(SpinPrizes::SLICE_DEGREES / 2);
  c.spin = &spin;
  MakeImage(panel, "WheelHub", "ui_ad/wheel_hub", centre, {150, 150}).raycastTarget = false;
  MakeImage(panel, "WheelPointer", "ui_ad/wheel_pointer", {0, centre.y + kWheelSize / 2 + 10}, {84, 116})
      .raycastTarget = false;
  c.button = panel::Button(panel, "btn_spin", "common/button_ad", "Spin", {0, -385}, "ui_ad/icon_video")
                 .GetComponent<engine::Button>();
  RewardTip(panel, c);
}

}  // namespace scene
