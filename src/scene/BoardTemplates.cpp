/*
 * Assembles each kind of board object in code and registers one maker function per template path
 * with engine::Prefabs, so that the board can create copies by path. Bricks, obstacle, balls and
 * amount tips start from the same UI image object, whose sprite comes from a small cache that
 * follows the current theme. The effects are sprite renderers with drawing orders above the board
 * canvas; sparkle, word and bomb take their motion from keyframe clips. RegisterBoardTemplates has
 * to run before the first template is requested.
 */
#include "scene/BoardTemplates.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/AppearEffect.h"
#include "board/BallController.h"
#include "board/EffectControllers.h"
#include "board/GameCanvasController.h"
#include "board/MoneyController.h"
#include "board/MoneyTipController.h"
#include "board/ObstacleController.h"
#include "board/SlotsRewardAniController.h"
#include "common/ThemeManager.h"
#include "common/ThemedSprite.h"
#include "engine/assets/Prefabs.h"
#include "engine/core/Scene.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/AnimationBuilders.h"

namespace scene {
namespace {
using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using Canvas = GameCanvasController;
using Tune = BoardTuning;

// Effects are shown at local scale 100: their sprites count 100 pixels per unit, the ripple more,
// so that at its largest it is about one brick wide.
constexpr float kEffectPixelsPerUnit = 100;
constexpr float kRipplePixelsPerUnit = 180;

engine::SpritePtr Themed(const std::string& path) { return ThemedSprite(path); }

// At the default density and local scale 100, one sprite pixel covers one unit of the parent; at
// the ripple's 180 it covers about 0.56, so the same art comes out smaller.
engine::SpritePtr EffectSprite(const std::string& path, float pixelsPerUnit = kEffectPixelsPerUnit) {
  return ThemedSprite(path, pixelsPerUnit);
}

// The image of a board item, looked up again only when the theme changes: the board makes a
// brick on most physics steps.
engine::SpritePtr ItemSprite(std::string_view path) {
  // One cached lookup. `theme` is the theme the sprite was loaded under and stays empty until the
  // first load.
  struct Found {
    std::string path;
    std::string theme;
    engine::SpritePtr sprite;
  };
  // Shared by all templates and kept until the program ends. It gains one entry per distinct path,
  // few enough for a linear search.
  static std::vector<Found> found;  // a handful: bricks, obstacle, balls, tip icons
  const ThemeManager* themes = ThemeManager::Instance();
  // Leaves before the cache is touched, so a call made while there is no theme manager stores
  // nothing and the next call tries again.
  if (!themes) return nullptr;
  auto it = std::find_if(found.begin(), found.end(), [path](const Found& f) { return f.path == path; });
  // insert may move the entries, so its returned iterator replaces the old one. The new entry's
  // null sprite forces the load below.
  if (it == found.end()) it = found.insert(found.end(), {std::string(path), {}, nullptr});
  // Loads on first use and once per path after a theme switch. While a sprite is null, the lookup
  // is repeated at every call.
  if (!it->sprite || it->theme != themes->Theme) {
    it->sprite = Themed(it->path);
    it->theme = themes->Theme;
  }
  return it->sprite;
}

// A board item drawn by a UI image that never takes touches.
GameObject& ItemObject(Scene& s, GameObject* parent, const char* name, const char* sprite) {
  GameObject& go = s.CreateGameObject(name, parent);
  go.AddComponent<engine::RectTransform>();
  auto& image = go.AddComponent<engine::Image>();
  image.sprite = ItemSprite(sprite);
  image.raycastTarget = false;
  // Has to follow the sprite assignment, since the native size is taken from the sprite. Collider
  // sizes are set separately by the makers.
  image.SetNativeSize();
  return go;
}

// Makes both kinds of brick; `type` is the coin or token tag passed by the registering lambda. The
// collider is sized from BoardTuning and not from the image, so new art leaves the contact shape
// unchanged and has to be matched by hand.
GameObject& Brick(Scene& s, GameObject* parent, const char* name, const char* sprite, int type) {
  GameObject& go = ItemObject(s, parent, name, sprite);
  // A flat-topped box: a ball that comes to rest on it keeps hitting it until it breaks.
  go.AddComponent<engine::BoxCollider2D>().SetSize({Tune::BRICK_BODY_WIDTH, Tune::BRICK_BODY_HEIGHT});
  auto& money = go.AddComponent<MoneyController>();
  money.HP_MAX = Tune::BRICK_HP_MAX;
  money.type = type;
  return go;
}

// Already has the signature that Register expects, so it is registered without a wrapping lambda.
// It gets a collider but, unlike a ball, no Rigidbody2D.
GameObject& Obstacle(Scene& s, GameObject* parent) {
  GameObject& go = ItemObject(s, parent, "Obstacle", "obstacle");
  go.AddComponent<engine::CircleCollider2D>().SetRadius(Tune::OBSTACLE_RADIUS);
  go.AddComponent<ObstacleController>();
  return go;
}

// Makes both kinds of ball, which differ only in sprite and material. The material is shared, not
// made per ball, so changing its values at run time would concern every ball of that template. The
// gravity scale is handed to BallController and is not set on the body here.
GameObject& Ball(Scene& s, GameObject* parent, const char* sprite,
                 const std::shared_ptr<engine::PhysicsMaterial2D>& material) {
  GameObject& go = ItemObject(s, parent, Canvas::BALL_NAME, sprite);
  go.SetTag(Canvas::BALL_NAME);
  go.SetLayer(Tune::BALL_LAYER);
  go.AddComponent<engine::CircleCollider2D>().SetRadius(Tune::BALL_RADIUS);
  auto& body = go.AddComponent<engine::Rigidbody2D>();
  body.SetMass(Tune::BALL_MASS);
  body.SetSleepingAllowed(false);  // a ball at rest on a stud must not drop out of the simulation
  body.SetSharedMaterial(material);
  go.AddComponent<BallController>().giavityScale = Tune::GRAVITY_SCALE;
  return go;
}

// The tip's icon is drawn by the tip object itself; its label sits to the right of it.
GameObject& MoneyTip(Scene& s, GameObject* parent, const char* icon) {
  GameObject& go = ItemObject(s, parent, Canvas::MONEY_TIP_NAME, icon);
  // Replaces the native size that ItemObject gave the icon, so both tip icons take the same space
  // whatever their art measures.
  go.GetComponent<engine::RectTransform>()->SetCentered({40, 40});
  auto& label = s.CreateGameObject(MoneyTipController::LABEL_NAME, &go);
  // Centred 100 units to the right and 160 wide, the label starts at 100 - 80 = 20, exactly where
  // the 40-unit icon ends. With left alignment the amount begins there however long it is.
  label.AddComponent<engine::RectTransform>().SetCentered({160, 56}, {100, 0});
  auto& text = label.AddComponent<engine::Text>();
  text.fontSize = 40;
  text.alignment = engine::TextAnchor::MiddleLeft;
  // Readable over clouds, bricks and other tips.
  text.outlineWidth = 3;
  text.outlineColor = engine::Color::Hex(0x2B3A55, 0.9f);
  go.AddComponent<MoneyTipController>();
  return go;
}

// The child's name is more than a label: animation tracks on the parent find the child by it, so
// renaming one means changing its tracks too.
GameObject& SpriteChild(Scene& s, GameObject& parent, const char* name, engine::SpritePtr sprite, int order) {
  GameObject& go = s.CreateGameObject(name, &parent);
  auto& renderer = go.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = std::move(sprite);
  renderer.sortingOrder = order;
  return go;
}

using engine::AnimatedProperty;

// A sparkle that turns and fades; the board shows it at scale 100 and plays its clip.
GameObject& AppearEffectObject(Scene& s, GameObject* parent) {
  GameObject& go = s.CreateGameObject(Canvas::APPEAR_EFFECT_NAME, parent);
  auto& renderer = go.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = EffectSprite("appear_effect");
  renderer.sortingOrder = kEffectOrder;
  // Transparent until the clip first poses it, so that the sparkle cannot show at full strength
  // beforehand. The clip's first key then sets alpha to 0.9.
  renderer.color = engine::Color::Clear();
  // One clip for all: the board poses every sparkle from it each frame.
  static const std::shared_ptr<const engine::AnimationClip> clip =
      Clip(Canvas::APPEAR_CLIP, 0.45f,
           {Track(AnimatedProperty::Rotation, "", {{0, 0}, {0.45f, 60}}),
            Track(AnimatedProperty::Color, "",
                  {{0, 1, 1, 1, 0.9f}, {0.25f, 1, 1, 1, 0.8f}, {0.45f, 1, 1, 1, 0}})});
  go.AddComponent<AppearEffect>().clip = clip;
  return go;
}

// Has no clip and is not made transparent at the start, unlike the other effects here;
// RippleController is the only component added to drive it.
GameObject& Ripple(Scene& s, GameObject* parent) {
  GameObject& go = s.CreateGameObject(Canvas::RIPPLE_NAME, parent);
  auto& renderer = go.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = EffectSprite("ripple", kRipplePixelsPerUnit);
  renderer.sortingOrder = kEffectOrder;
  go.AddComponent<RippleController>();
  return go;
}

// The word fades in over 0.15 s, stays opaque until 1.0 s and is gone at 1.33 s, shortly before
// the clip ends at 1.4 s. Meanwhile it tilts from -4 to 3 degrees and is level from 0.4 s on.
GameObject& WordEffect(Scene& s, GameObject* parent) {
  GameObject& go = s.CreateGameObject(Canvas::WORD_EFFECT_NAME, parent);
  auto& renderer = go.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = Themed("common/word_coin");
  renderer.sortingOrder = kWordOrder;
  renderer.color = engine::Color::Clear();
  // One clip for all, as the sparkles'.
  static const std::shared_ptr<const engine::AnimationClip> clip =
      Clip("word", 1.4f,
           {Track(AnimatedProperty::Color, "",
                  {{0, 1, 1, 1, 0}, {0.15f, 1, 1, 1, 1}, {1.0f, 1, 1, 1, 1}, {1.33f, 1, 1, 1, 0}}),
            Track(AnimatedProperty::Rotation, "", {{0, -4}, {0.2f, 3}, {0.4f, 0}})});
  go.AddComponent<WordEffectController>().clip = clip;
  return go;
}

// The slot prize that flies to its counter; its sprite is set when it is played.
GameObject& SlotsRewardAni(Scene& s, GameObject* parent) {
  GameObject& go = s.CreateGameObject(Canvas::SLOTS_REWARD_NAME, parent);
  go.AddComponent<engine::SpriteRenderer>().sortingOrder = kWordOrder;
  go.AddComponent<SlotsRewardAniController>();
  return go;
}

// One clip on the parent's Animator moves both children. The flash swells to 2.5 by 0.5 s, then
// bursts to 7 by 0.7 s. The ring becomes visible around 0.5 s, while the flash turns from orange
// to white, and spreads to 14 by 1.1 s. Both are transparent from 1.2 s, so the last 0.3 s of the
// clip show nothing.
GameObject& BombEffect(Scene& s, GameObject* parent) {
  GameObject& go = s.CreateGameObject(Canvas::BOMB_EFFECT_NAME, parent);
  auto& flash = SpriteChild(s, go, "Flash", Themed("appear_effect"), kWordOrder);
  flash.GetComponent<engine::SpriteRenderer>()->color = engine::Color::Clear();
  auto& ring = SpriteChild(s, go, "Ring", Themed("ripple"), kWordOrder);
  ring.GetComponent<engine::SpriteRenderer>()->color = engine::Color::Clear();
  const engine::Color orange = engine::Color::Hex(0xFFB040);
  // Built anew for each bomb, together with its controller, whereas the sparkle and word clips are
  // static and shared.
  auto clip = Clip(
      "bomb", 1.5f,
      {Track(AnimatedProperty::Scale, "Flash", {{0, 0.3f, 0.3f, 1}, {0.5f, 2.5f, 2.5f, 1}, {0.7f, 7, 7, 1}}),
       Track(AnimatedProperty::Color, "Flash",
             {{0, orange.r, orange.g, orange.b, 0.9f}, {0.5f, 1, 1, 1, 1}, {1.2f, 1, 1, 1, 0}}),
       Track(AnimatedProperty::Scale, "Ring", {{0.45f, 1, 1, 1}, {1.1f, 14, 14, 1}}),
       Track(AnimatedProperty::Color, "Ring",
             {{0.45f, 1, 1, 1, 0}, {0.5f, 1, 1, 1, 1}, {1.1f, 1, 1, 1, 0}})});
  go.AddComponent<engine::Animator>().runtimeAnimatorController = OneShotController(clip);
  return go;
}

// `make` is a plain function pointer, so only free functions and lambdas without captures fit.
// Anything that varies between templates, such as sprite or tag, is therefore fixed inside the
// lambda's body.
void Register(const char* path, GameObject& (*make)(Scene&, GameObject*)) {
  engine::Prefabs::Register(path,
                            [make](Scene& s, GameObject* parent) -> GameObject& { return make(s, parent); });
}
}  // namespace

// Created at the first call and kept until the program ends, so the returned reference stays
// valid.
const std::shared_ptr<engine::PhysicsMaterial2D>& NormalBallMaterial() {
  static const auto material =
      engine::PhysicsMaterial2D::Create(Tune::NORMAL_BOUNCINESS, Tune::BALL_FRICTION);
  return material;
}

// Has the same friction as the normal material; only the bounciness differs, 0.6 against 0.15.
const std::shared_ptr<engine::PhysicsMaterial2D>& BouncyBallMaterial() {
  static const auto material =
      engine::PhysicsMaterial2D::Create(Tune::BOUNCY_BOUNCINESS, Tune::BALL_FRICTION);
  return material;
}

// Stores makers only: no object, sprite or material is created until a template is used. Bricks,
// balls and tips come in pairs that share one maker and differ in the arguments their lambdas
// pass.
void RegisterBoardTemplates() {
  Register(Canvas::COIN_BRICK_TEMPLATE, [](Scene& s, GameObject* p) -> GameObject& {
    return Brick(s, p, "CoinBrick", "brick_coin", Canvas::COIN_TAG);
  });
  Register(Canvas::TOKEN_BRICK_TEMPLATE, [](Scene& s, GameObject* p) -> GameObject& {
    return Brick(s, p, "TokenBrick", "brick_token", Canvas::TOKEN_TAG);
  });
  Register(Canvas::OBSTACLE_TEMPLATE, Obstacle);
  Register(Canvas::NORMAL_BALL_TEMPLATE, [](Scene& s, GameObject* p) -> GameObject& {
    return Ball(s, p, "ball_normal", NormalBallMaterial());
  });
  Register(Canvas::BOUNCY_BALL_TEMPLATE, [](Scene& s, GameObject* p) -> GameObject& {
    return Ball(s, p, "ball_bouncy", BouncyBallMaterial());
  });
  Register(Canvas::MONEY_TIP_TEMPLATE,
           [](Scene& s, GameObject* p) -> GameObject& { return MoneyTip(s, p, "common/icon_token"); });
  Register(Canvas::COIN_MONEY_TIP_TEMPLATE,
           [](Scene& s, GameObject* p) -> GameObject& { return MoneyTip(s, p, "common/icon_coin"); });
  Register(Canvas::APPEAR_EFFECT_TEMPLATE, AppearEffectObject);
  Register(Canvas::RIPPLE_TEMPLATE, Ripple);
  Register(Canvas::WORD_EFFECT_TEMPLATE, WordEffect);
  Register(Canvas::BOMB_EFFECT_TEMPLATE, BombEffect);
  Register(Canvas::SLOTS_REWARD_TEMPLATE, SlotsRewardAni);
}

}  // namespace scene
