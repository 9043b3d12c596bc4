#pragma once
// Obstacles and walls only sound when a ball touches them; they never break.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}

class ObstacleController : public engine::Component {
 public:
  void OnCollisionEnter2D(engine::Collision2D&) override;
};

class WallController : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> m_AudioSource;

  void Start() override;
  void OnCollisionEnter2D(engine::Collision2D&) override { PlayRewardEffect(); }
  // Plays the wall's own sound unless it is still playing.
  void PlayRewardEffect();
};
