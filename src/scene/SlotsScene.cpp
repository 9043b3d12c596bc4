/*
 * Assembles the slot machine from layered UI objects and connects it to its controllers. Creation
 * order is drawing order: the reels come first, then the frame over them, then the lights, the
 * button and the bubble. BuildSlots ends by handing the two light objects to SlotsController and
 * ThemeManager and listing the themed parts with the latter, whose instance must exist before the
 * call.
 */
#include "scene/SlotsScene.h"

#include <string>

#include "board/GameCanvasController.h"
#include "common/ThemeManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "scene/AnimationBuilders.h"
#include "scene/UiBuilders.h"
#include "slots/SlotsController.h"
#include "slots/SlotsItemController.h"
#include "slots/SlotsPrizes.h"
#include "slots/SlotsTimesController.h"

namespace scene {
namespace {
using engine::GameObject;
using engine::Vec2;

// The cabinet art is 460 x 230 with its windows (104 x 112) centred 21 units below its middle. At
// this scale its marquee stays clear of the HUD counters above it.
constexpr float kScale = 0.85f;
constexpr float kWindowDrop = 21;
constexpr Vec2 kWindowSize{104, 112};
constexpr float kReelSpacing = 126;
// Symbols of 100 at this step leave gaps of 8, and the 112 high window shows about one symbol at a
// time.
constexpr float kSymbolStep = 108;
constexpr float kSymbolSize = 100;
constexpr float kTimesBob = 14;
constexpr float kTimesSpeed = 28;

engine::Image& Sprite(GameObject& parent, const std::string& name, const std::string& sprite,
                      Vec2 position = {}) {
  engine::Image& image = MakeImage(parent, name, sprite, position);
  image.raycastTarget = false;
  return image;
}

// The marquee bulbs flash twice a second while the light is on.
void Blink(GameObject& light) {
  // Each key is a time followed by red, green, blue and alpha. Alpha holds at 1, drops to 0.25
  // within 0.02 s around the middle and is back at 1 by 0.5 s, equal to the first key, so the loop
  // has no jump.
  auto clip = Clip("slots_light_blink", 0.5f,
                   {Track(engine::AnimatedProperty::Color, "",
                          {{0, 1, 1, 1, 1},
                           {0.24f, 1, 1, 1, 1},
                           {0.26f, 1, 1, 1, 0.25f},
                           {0.49f, 1, 1, 1, 0.25f},
                           {0.5f, 1, 1, 1, 1}})});
  clip->loop = true;
  light.AddComponent<engine::Animator>().runtimeAnimatorController = OneShotController(clip);
}

void Reel(GameObject& slots, int i) {
  // Reels 0, 1 and 2 land at x -126, 0 and 126; the drop puts them behind the windows in the art.
  GameObject& reel = MakeRect(slots, SlotsController::REEL_PREFIX + std::to_string(i), kWindowSize,
                              {kReelSpacing * static_cast<float>(i - 1), -kWindowDrop});
  // Clips the strip to the window; without it the whole column of symbols would show above the
  // cabinet.
  reel.AddComponent<engine::RectMask2D>();
  Sprite(reel, "Window", "slots/reel_window");
  GameObject& strip = MakeRect(reel, SlotsController::REEL_STRIP_NAME, {kSymbolSize, kSymbolStep});
  for (int k = 1; k <= SlotsSymbols::COUNT; ++k) {
    // Symbol numbers start at 1. Symbol 1 sits at the strip's centre and the others stack upwards,
    // symbol 2 at 108 and symbol 12 at 1188, so lowering the strip brings the later ones into the
    // window.
    engine::Image& symbol =
        MakeImage(strip, SlotsItemController::SYMBOL_PREFIX + std::to_string(k), SlotsSymbols::SymbolImage(k),
                  {0, kSymbolStep * static_cast<float>(k - 1)}, {kSymbolSize, kSymbolSize});
    symbol.raycastTarget = false;
  }
  strip.AddComponent<SlotsItemController>();
}

void TimesBubble(GameObject& slots) {
  const Vec2 at{-300, 40};
  // A sibling of the bubble, 14 units above it, so the target does not move when the bubble does.
  GameObject& end = MakeRect(slots, "SlotsTimesEnd", {0, 0}, {at.x, at.y + kTimesBob});
  engine::Image& bubble = MakeImage(slots, "SlotsTimes", "slots/times_bg", at);
  bubble.raycastTarget = false;
  // Turns off just the background image. The object stays active, and with it the text and the
  // controller added below.
  bubble.SetEnabled(false);
  GameObject& label = bubble.gameObject();
  auto& text = label.AddComponent<engine::Text>();
  text.text = SlotsTimesController::PLACEHOLDER_TEXT;
  text.fontSize = 36;
  text.alignment = engine::TextAnchor::MiddleCenter;
  text.color = engine::Color::Hex(0x2B3A55);
  auto& times = label.AddComponent<SlotsTimesController>();
  times.speed = kTimesSpeed;
  times.mMovePosition = &end;
}
}  // namespace

void BuildSlots(GameObject& board) {
  // Raising the cabinet by the scaled drop, 21 * 0.85 = 17.85, cancels the reels' offset, so the
  // window centres land exactly at the height of SLOTS_REWARD_START.
  GameObject& slots = MakeRect(board, GameCanvasController::SLOTS_OBJECT_NAME, {460, 230},
                               {0, GameCanvasController::SLOTS_REWARD_START.y + kWindowDrop * kScale});
  slots.transform().SetLocalScale({kScale, kScale, 1});
  for (int i = 0; i < SlotsController::REEL_COUNT; ++i) Reel(slots, i);
  Sprite(slots, "Frame", "slots/frame");
  engine::Image& light = Sprite(slots, "Light", "slots/light");
  Blink(light.gameObject());
  light.gameObject().SetActive(false);
  engine::Image& themeLight = Sprite(slots, "ThemeLight", "slots/img_light");
  themeLight.gameObject().SetActive(false);
  // Made with MakeImage, not Sprite, because Sprite turns off the raycast target that a button
  // needs for its touches.
  GameObject& rewardList =
      MakeImage(slots, SlotsController::REWARD_LIST_BUTTON_NAME, "slots/btn_reward_list", {300, -21})
          .gameObject();
  rewardList.transform().SetLocalScale({1.25f, 1.25f, 1});
  rewardList.AddComponent<engine::Button>();
  TimesBubble(slots);

  auto& controller = slots.AddComponent<SlotsController>();
  controller.slots_light = &light.gameObject();
  ThemeManager* theme = ThemeManager::Instance();
  theme->slots_img_light = &themeLight.gameObject();
  // These names must match the ones given above. The lookup comes last because Find needs the
  // children to exist.
  for (const char* name :
       {"Frame", "Light", "ThemeLight", SlotsController::REWARD_LIST_BUTTON_NAME, "SlotsTimes"})
    theme->Images_slots_gos.emplace_back(slots.Find(name));
}

}  // namespace scene
