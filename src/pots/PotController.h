#pragma once
// The visuals of a pot: a light that flashes, particles and the pot's own reward sound.
// PotController serves the moving pot; BottomPotController adds a second particle effect and
// the alternative light that the alternative-light theme uses.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

class PotController : public engine::Component {
 public:
  static constexpr const char* LIGHT_NAME = "Light";
  static constexpr const char* PARTICLE_NAME = "Particle";
  static constexpr float LIGHT_TIME = 0.6f;

  engine::Ref<engine::GameObject> potParticle;
  engine::Ref<engine::AudioSource> m_AudioSource;

  void Start() override;

  virtual void SetPotLightEnable(bool enable);
  // The light goes on, and off LIGHT_TIME seconds later.
  void PlayPotLight();
  void PlayPotParticle();
  virtual void PlayPotAnimation();
  // The reward sound, unless it is still playing.
  void PlayRewardEffect();

 protected:
  static void PlayParticle(const engine::Ref<engine::GameObject>& particle);
  static void StopParticle(const engine::Ref<engine::GameObject>& particle);
  void SetChildActive(const char* name, bool active);
};

class BottomPotController : public PotController {
 public:
  static constexpr const char* ALT_LIGHT_NAME = "LightAlt";
  static constexpr const char* MAGIC_PARTICLE_NAME = "MagicParticle";

  engine::Ref<engine::GameObject> magicParticle;

  void Start() override;

  // Under the alternative-light theme the alternative light stands in for the normal one.
  void SetPotLightEnable(bool enable) override;
  void PlayMagicParticle();
  void PlayPotAnimation() override;
};
