/*
 * Drives the light, particles and sound of a pot through child objects found by name. Start puts
 * the pot at rest, with the light off and the particles stopped, and keeps the references that the
 * play methods use later. SetPotLightEnable is virtual, so the flash written once in the base
 * class also goes through the bottom pot's choice between its two lights.
 */
#include "pots/PotController.h"

#include "common/GameTool.h"
#include "common/ThemeManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

void PotController::Start() {
  SetPotLightEnable(false);
  potParticle = gameObject().Find(PARTICLE_NAME);
  StopParticle(potParticle);
  m_AudioSource = GetComponent<engine::AudioSource>();
}

void PotController::SetChildActive(const char* name, bool active) {
  if (engine::GameObject* child = gameObject().Find(name)) child->SetActive(active);
}

void PotController::SetPotLightEnable(bool enable) { SetChildActive(LIGHT_NAME, enable); }

void PotController::PlayPotLight() {
  SetPotLightEnable(true);
  // The switch-off is a virtual call too: on a bottom pot it turns off both lights, so a theme
  // change during the flash leaves neither lit.
  StartCoroutine(GameTool::DelayToInvoke([this] { SetPotLightEnable(false); }, LIGHT_TIME));
}

void PotController::PlayParticle(const engine::Ref<engine::GameObject>& particle) {
  if (auto* effect = particle ? particle->GetComponent<engine::ParticleSystem>() : nullptr) effect->Play();
}

void PotController::StopParticle(const engine::Ref<engine::GameObject>& particle) {
  if (auto* effect = particle ? particle->GetComponent<engine::ParticleSystem>() : nullptr) effect->Stop();
}

void PotController::PlayPotParticle() { PlayParticle(potParticle); }

void PotController::PlayPotAnimation() {
  PlayPotLight();
  PlayPotParticle();
}

void PotController::PlayRewardEffect() {
  if (m_AudioSource && !m_AudioSource->isPlaying()) m_AudioSource->Play();
}

void BottomPotController::Start() {
  PotController::Start();
  magicParticle = gameObject().Find(MAGIC_PARTICLE_NAME);
  StopParticle(magicParticle);
}

void BottomPotController::SetPotLightEnable(bool enable) {
  const ThemeManager* themes = ThemeManager::Instance();
  const bool alternative = themes && themes->Theme == ThemeManager::ALT_LIGHT_THEME;
  // Both children are written on each call, so at most one is lit: with the alternative theme,
  // true gives on and off, false gives off and off. Without a theme manager the normal light is
  // used.
  SetChildActive(ALT_LIGHT_NAME, alternative && enable);
  SetChildActive(LIGHT_NAME, !alternative && enable);
}

void BottomPotController::PlayMagicParticle() { PlayParticle(magicParticle); }

void BottomPotController::PlayPotAnimation() {
  PotController::PlayPotAnimation();
  PlayMagicParticle();
}
