#pragma once
// Behaviour of the demonstration scene.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace engine {
class Text;
class ParticleSystem;
}  // namespace engine

namespace scene::demo {

// Drops a ball at a random column every `interval` seconds.
class BallDropper : public engine::Component {
 public:
  float interval = 0.35f;
  engine::SpritePtr ballSprite;

  void Start() override;
  void DropBall();
};

// Counts (and removes) the balls that fall into it.
class CatchZone : public engine::Component {
 public:
  engine::Ref<engine::Text> counter;
  engine::Ref<engine::ParticleSystem> burst;
  int caught = 0;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace scene::demo
