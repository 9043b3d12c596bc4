/*
 * Plays through the current backend and keeps only voice ids: one for the clip, replaced by each
 * Play, and a list for one-shots. Nothing tells the source that a sound ended, so it asks the
 * backend, and ended one-shots leave the list during later calls.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
  mVolume = std::clamp(volume, 0.f, 1.f);
  if (mVoice) CurrentAudioBackend().SetVolume(mVoice, mVolume);
}

void AudioSource::Play() {
  AudioBackend& backend = CurrentAudioBackend();
  // Stopped before the checks below, so Play without a clip or on an inactive source still
  // silences the old sound.
  if (mVoice) backend.Stop(mVoice);
  mVoice = 0;
  if (!mClip || !isActiveAndEnabled()) return;
  mVoice = backend.Play(*mClip, mVolume, mLoop);
  mStartedAt = Time::unscaledTime;
}

void AudioSource::Stop() {
  AudioBackend& backend = CurrentAudioBackend();
  if (mVoice) backend.Stop(mVoice);
  for (Voice v : mOneShots) backend.Stop(v);
  mVoice = 0;
  mOneShots.clear();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  if (!clip || !isActiveAndEnabled()) return;
  AudioBackend& backend = CurrentAudioBackend();
  std::erase_if(mOneShots, [&](Voice v) { return !backend.IsPlaying(v); });
  // A scale above 1 can lift a quiet source, but only to full volume: 0.5 times 3 is cut to 1.
  if (Voice v = backend.Play(*clip, std::clamp(mVolume * volumeScale, 0.f, 1.f), false))
    mOneShots.push_back(v);
}

bool AudioSource::isPlaying() const {
  AudioBackend& backend = CurrentAudioBackend();
  if (mVoice && backend.IsPlaying(mVoice)) return true;
  std::erase_if(mOneShots, [&](Voice v) { return !backend.IsPlaying(v); });
  return !mOneShots.empty();
}

float AudioSource::time() const {
  if (!mVoice || !CurrentAudioBackend().IsPlaying(mVoice)) return 0;
  double t = Time::unscaledTime - mStartedAt;
  // A 2-second loop started 5 seconds ago reads 1. A zero length would make fmod return NaN.
  if (mLoop && mClip && mClip->length() > 0) t = std::fmod(t, mClip->length());
  return static_cast<float>(t);
}

void AudioSource::OnEnable() {
  if (mPlayOnAwake && !mAwakePlayed) {
    mAwakePlayed = true;
    Play();
  }
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
