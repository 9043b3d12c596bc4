/*
 * Assembles a playable test scene from code alone: sprites and colliders for the board, a canvas
 * with labels and a button, and the two components that drive it. BuildDemoScene creates the catch
 * zone first, because the board step gives that object its trigger and its particle burst, and the
 * UI step then hands back the label that becomes the zone's counter. The small Add helpers return
 * references so that a caller can go on adjusting what it has just made.
 */
#include "scene/demo/DemoScene.h"

#include "common/SoundEffectManager.h"
#include "common/TextSpacing.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Colliders.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/demo/DemoControllers.h"

namespace scene {
namespace {
using engine::GameObject;
using engine::Vec2;

engine::SpritePtr Art(const char* name) { return engine::LoadSprite(std::string("images/default/") + name); }

// Returns the renderer rather than the object; callers reach the object through it to add a
// collider or a scale. The board's layers are sky -10, pegs 2 and pot 3, with the rim at 4 and the
// burst at 6 set directly in BuildBoard.
engine::SpriteRenderer& AddSprite(engine::Scene& s, const char* name, const char* art, Vec2 position,
                                  int order) {
  auto& go = s.CreateGameObject(name);
  go.transform().SetLocalPosition(position);
  auto& r = go.AddComponent<engine::SpriteRenderer>();
  r.sprite = Art(art);
  r.sortingOrder = order;
  return r;
}

void BuildBoard(engine::Scene& s, demo::CatchZone& zone) {
  AddSprite(s, "sky", "bg_sky", {0, 0}, -10);
  // Three staggered rows of pegs.
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 6; ++col) {
      // Even rows start at x = -375 and end at 375; odd rows shift right by half a column, 75, so
      // a ball that slips between two pegs meets one below. The rows sit at y = 420, 230, 40 and
      // -150.
      const float x = -375 + col * 150 + (row % 2) * 75, y = 420 - row * 190;
      // Drops the last peg of a shifted row: -375 + 5 * 150 + 75 = 450. Odd rows therefore hold
      // five pegs and even rows six.
      if (x > 420) continue;
      auto& peg = AddSprite(s, "peg", "obstacle", {x, y}, 2);
      peg.gameObject().AddComponent<engine::CircleCollider2D>().SetRadius(30);
    }
  // Walls keep the balls on the screen.
  for (float x : {-560.f, 560.f}) {
    auto& wall = s.CreateGameObject("wall");
    // With a width of 40 the inner faces stand at x = -540 and 540, the same span as the 1080 wide
    // trigger below, so a ball between the walls cannot pass beside the trigger.
    wall.transform().SetLocalPosition({x, 0, 0});
    wall.AddComponent<engine::BoxCollider2D>().SetSize({40, 2400});
  }
  // The pot at the bottom with its trigger.
  auto& pot = AddSprite(s, "pot", "pot", {0, -560}, 3);
  pot.transform().SetLocalScale({2.6f, 2.6f, 1});
  // The trigger sits on the zone's own object, not on the pot, because the zone is the component
  // that handles OnTriggerEnter2D. Both are placed at the same point.
  auto& catcher = zone.gameObject();
  catcher.transform().SetLocalPosition({0, -560, 0});
  auto& trigger = catcher.AddComponent<engine::BoxCollider2D>();
  trigger.SetSize({1080, 200});
  trigger.SetIsTrigger(true);
  auto& burstObject = s.CreateGameObject("burst");
  auto& burst = burstObject.AddComponent<engine::ParticleSystem>();
  burst.sprite = Art("common/icon_coin");
  burst.startSize = 22;
  burst.gravity = {0, -900};
  burst.spreadDegrees = 120;
  // No steady stream: coins come out only in bursts, eight at a time.
  burst.rateOverTime = 0;
  burst.burstCount = 8;
  burst.sortingOrder = 6;
  zone.burst = &burst;
  // A gold line along the pot's rim.
  auto& rim = s.CreateGameObject("rim").AddComponent<engine::LineRenderer>();
  rim.SetPositions({{-500, -460}, {0, -430}, {500, -460}});
  rim.startWidth = rim.endWidth = 8;
  rim.startColor = engine::Color::Hex(0xFFC83D);
  rim.endColor = engine::Color::Hex(0xFF7A3D);
  rim.sortingOrder = 4;
}

// The parent may be the canvas or another UI object, and the position is relative to it. Alignment
// and colour are defaults that callers override through the returned label.
engine::Text& AddLabel(GameObject& parent, const char* name, const char* text, Vec2 position, int size) {
  auto& go = parent.scene().CreateGameObject(name, &parent);
  go.AddComponent<engine::RectTransform>().SetCentered({1000, 120}, position);
  auto& label = go.AddComponent<engine::Text>();
  label.text = text;
  label.fontSize = size;
  label.alignment = engine::TextAnchor::MiddleCenter;
  label.color = engine::Color::Hex(0x1F3552);
  return label;
}

engine::Text& BuildUi(engine::Scene& s) {
  auto& canvasObject = s.CreateGameObject("DemoCanvas");
  canvasObject.AddComponent<engine::Canvas>().sortingOrder = 20;
  canvasObject.AddComponent<engine::CanvasScaler>().matchWidthOrHeight = 1;

  AddLabel(canvasObject, "plain", "LETTER SPACING", {0, 820}, 56);
  // Same text and size as the label above it, so the effect of the spacing can be compared by eye.
  auto& spaced = AddLabel(canvasObject, "spaced", "LETTER SPACING", {0, 730}, 56);
  spaced.gameObject().AddComponent<TextSpacing>().Spacing = 14;
  auto& left = AddLabel(canvasObject, "left", "left aligned\ngrows right", {0, 600}, 40);
  left.alignment = engine::TextAnchor::MiddleLeft;
  left.gameObject().AddComponent<TextSpacing>().Spacing = 6;
  auto& counter = AddLabel(canvasObject, "counter", "Caught: 0", {0, -780}, 52);

  auto& buttonObject = s.CreateGameObject("button", &canvasObject);
  buttonObject.AddComponent<engine::RectTransform>().SetCentered({360, 120}, {0, -880});
  buttonObject.AddComponent<engine::Image>().sprite = Art("common/button_green");
  auto& button = buttonObject.AddComponent<engine::Button>();
  auto& caption = AddLabel(buttonObject, "caption", "Clicks: 0", {0, 4}, 44);
  caption.color = engine::Color::White();
  // The click handler outlives this function, so it holds Refs that it can test for a destroyed
  // object instead of plain references to locals.
  engine::Ref<engine::Text> captionRef = &caption;
  engine::Ref<GameObject> buttonRef = &buttonObject;
  // The click count lives inside the closure, which is why the lambda is mutable; no component
  // stores it.
  button.onClick.AddListener([captionRef, buttonRef, clicks = 0]() mutable {
    ++clicks;
    if (SoundEffectManager* sounds = SoundEffectManager::Instance())
      sounds->Play(SoundEffectManager::SOUND_COIN_EFFECT);
    if (captionRef) captionRef->text = engine::Cat("Clicks: ", clicks);
    if (!buttonRef) return;
    // Ends a pulse still running from an earlier click, so that quick clicks do not leave two
    // tweens driving the same scale.
    engine::KillTweens(*buttonRef, true);
    // Two yoyo loops make one pulse: up to 1.15 in 0.08 seconds and back in another 0.08.
    engine::ScaleTo(*buttonRef, 1.15f, 0.08f).SetLoops(2, engine::LoopType::Yoyo);
  });

  // A coin gliding back and forth over the pegs.
  auto& coin = s.CreateGameObject("coin", &canvasObject);
  coin.AddComponent<engine::RectTransform>().SetCentered({64, 64}, {-400, 520});
  coin.AddComponent<engine::Image>().sprite = Art("common/icon_coin");
  // The target 400 mirrors the start at -400; a loop count of -1 repeats without end.
  engine::LocalMoveXTo(coin, 400, 1.6f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
  return counter;
}

}  // namespace

void BuildDemoScene(engine::Scene& s) {
  // Stays in scope until the function returns, so the batch spans the building of every object
  // below, including the fields set after a component was added.
  engine::AwakeBatch batch(s);
  s.GetOrCreateSystem<engine::InputSystem>();
  s.GetOrCreateSystem<engine::EventSystem>();
  SoundEffectManager::Build(s);
  auto& zone = s.CreateGameObject("catch").AddComponent<demo::CatchZone>();
  BuildBoard(s, zone);
  zone.counter = &BuildUi(s);
  auto& dropper = s.CreateGameObject("dropper").AddComponent<demo::BallDropper>();
  dropper.ballSprite = Art("ball_normal");
}

}  // namespace scene
