/*
 * Builds the row of bottom pots and the one moving pot. Each pot is an outer rectangle with a
 * Visual child that carries the sprite, the sound, the light overlay, the particles, the trigger
 * zone and the pot controller; a bottom pot also gets a reward label beside its Visual. Many child
 * names come from the controllers' own constants, so builder and controller agree on them.
 */
#include "scene/PotScene.h"

#include <string>

#include "board/GameCanvasController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "pots/MovePotController.h"
#include "pots/PotColliderController.h"
#include "pots/PotController.h"
#include "pots/PotRewardController.h"
#include "scene/BoardTemplates.h"
#include "scene/UiBuilders.h"

namespace scene {
namespace {
using engine::GameObject;
using engine::Vec2;
using L = PotLayout;

constexpr const char* kPotSound = "audio/PotEffect";
constexpr const char* kVisualName = "Visual";
constexpr const char* kColliderName = "Collider";
constexpr const char* kLabelName = "Reward";
const engine::Color kLabelInk = engine::Color::Hex(0x2B3A55);

// The trigger covers the opening, from just under the rim to a little above it, across the pot's
// whole width: the gaps left between the pots and at the walls are narrower than a ball.
constexpr Vec2 kBottomZoneSize{240, 40}, kBottomZoneAt{0, 30};
// Centred in the 176 wide moving pot, this leaves 13 units at either side outside the trigger. In
// height it spans 3 to 33 above the pot's centre.
constexpr Vec2 kMoveZoneSize{150, 30}, kMoveZoneAt{0, 18};

void Overlay(GameObject& visual, const char* name, const char* sprite) {
  MakeImage(visual, name, sprite).raycastTarget = false;
}

void Particles(GameObject& visual, const char* name, engine::Color color, int count, float speed) {
  GameObject& go = visual.scene().CreateGameObject(name, &visual);
  go.transform().SetLocalPosition({0, 30, 0});
  auto& particles = go.AddComponent<engine::ParticleSystem>();
  particles.startColor = color;
  particles.startSize = 14;
  particles.startSpeed = speed;
  particles.startLifetime = 0.7f;
  particles.spreadDegrees = 100;
  particles.gravity = {0, -600};
  particles.rateOverTime = 0;
  particles.burstCount = count;
  particles.duration = 0.3f;
  particles.sortingOrder = kEffectOrder;
}

// Returns the zone so that the caller can add to it, as the moving pot does with its rigid body.
GameObject& Zone(GameObject& visual, int potIndex, Vec2 size, Vec2 at) {
  GameObject& zone = MakeRect(visual, kColliderName, size, at);
  auto& trigger = zone.AddComponent<engine::BoxCollider2D>();
  trigger.SetSize(size);
  trigger.SetIsTrigger(true);
  zone.AddComponent<PotColliderController>().PotIndex = potIndex;
  return zone;
}

GameObject& Visual(GameObject& pot, const char* sprite) {
  engine::Image& image = MakeImage(pot, kVisualName, sprite);
  image.raycastTarget = false;
  GameObject& visual = image.gameObject();
  visual.AddComponent<engine::AudioSource>().SetClip(engine::AudioClip::Load(kPotSound));
  return visual;
}

void Label(GameObject& pot, int potIndex) {
  GameObject& label = MakeRect(pot, kLabelName, {200, 60}, {0, L::LABEL_Y});
  MakeImage(label, PotRewardController::ICON_NAME, PotRewardController::ICON_TOKEN, {-34, 0},
            PotRewardController::ICON_SIZE)
      .raycastTarget = false;
  // The box is 110 wide around x 52, so the left-aligned text starts at -3, just right of the
  // icon, and grows away from it.
  MakeText(label, PotRewardController::TEXT_NAME, "", 38, {110, 56}, {52, 0}, engine::TextAnchor::MiddleLeft,
           kLabelInk);
  label.AddComponent<PotRewardController>().potIndex = potIndex;
}

void BottomPot(GameObject& board, int potIndex) {
  // 2.5 is the middle of the indices 1 to 4, which centres the row: index 1 gives 252 * -1.5 =
  // -378. Another number of pots needs another middle.
  const float x = L::PITCH * (static_cast<float>(potIndex) - 2.5f);
  GameObject& pot = MakeRect(board, "BottomPot" + std::to_string(potIndex), {240, 132}, {x, L::BOTTOM_Y});
  GameObject& visual = Visual(pot, "pot");
  Overlay(visual, PotController::LIGHT_NAME, "pot_light");
  Overlay(visual, BottomPotController::ALT_LIGHT_NAME, "pot_light_alt");
  Particles(visual, PotController::PARTICLE_NAME, engine::Color::Hex(0xFFD24A), 14, 420);
  Particles(visual, BottomPotController::MAGIC_PARTICLE_NAME, engine::Color::Hex(0x8FF2E0), 10, 300);
  Zone(visual, potIndex, kBottomZoneSize, kBottomZoneAt);
  visual.AddComponent<BottomPotController>();
  Label(pot, potIndex);
}

void MovingPot(GameObject& board) {
  // A child of the board, not of the pot, so the marker stays put while the pot travels and both
  // positions are in the same space.
  GameObject& end = MakeRect(board, "MovePotEnd", {0, 0}, {L::MOVE_END_X, L::MOVE_Y});
  GameObject& pot =
      MakeRect(board, GameCanvasController::MOVE_POT_NAME, {176, 100}, {L::MOVE_START_X, L::MOVE_Y});
  GameObject& visual = Visual(pot, "pot_move");
  Overlay(visual, PotController::LIGHT_NAME, "pot_move_light");
  Particles(visual, PotController::PARTICLE_NAME, engine::Color::Hex(0xFFC83D), 16, 420);
  // Kinematic: the physics step sweeps it along with its pot instead of being told a new place
  // every step.
  Zone(visual, PotColliderController::MOVE_POT_INDEX, kMoveZoneSize, kMoveZoneAt)
      .AddComponent<engine::Rigidbody2D>()
      .SetBodyType(engine::RigidbodyType2D::Kinematic);
  visual.AddComponent<PotController>();
  // The mover sits on the outer object, so the Visual and its trigger travel with it.
  auto& mover = pot.AddComponent<MovePotController>();
  mover.speed = L::MOVE_SPEED;
  mover.mMovePosition = &end;
}
}  // namespace

void BuildPots(GameObject& board) {
  for (int potIndex = PotColliderController::FIRST_BOTTOM_POT;
       potIndex <= PotColliderController::LAST_BOTTOM_POT; ++potIndex)
    BottomPot(board, potIndex);
  MovingPot(board);
}

}  // namespace scene
