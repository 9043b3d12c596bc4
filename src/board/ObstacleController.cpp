/*
 * Turns collisions into sound: an obstacle asks the shared sound manager for its effect, while a
 * wall plays the AudioSource that Start fetched beforehand.
 */
#include "board/ObstacleController.h"

#include "common/SoundEffectManager.h"
#include "engine/audio/AudioSource.h"

void ObstacleController::OnCollisionEnter2D(engine::Collision2D&) {
  if (auto* sounds = SoundEffectManager::Instance()) sounds->Play(SoundEffectManager::SOUND_OBSTACLE_EFFECT);
}

void WallController::Start() { m_AudioSource = GetComponent<engine::AudioSource>(); }

void WallController::PlayRewardEffect() {
  if (m_AudioSource && !m_AudioSource->isPlaying()) m_AudioSource->Play();
}
