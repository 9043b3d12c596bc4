#pragma once
// Plays clips on its object. A source plays one clip at a time (Play restarts it); PlayOneShot
// layers extra sounds on top. Disabling the source or its object stops it.
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
 public:
  const std::shared_ptr<AudioClip>& clip() const { return mClip; }
  void SetClip(std::shared_ptr<AudioClip> clip) { mClip = std::move(clip); }
  float volume() const { return mVolume; }  // 0 to 1
  void SetVolume(float volume);
  bool loop() const { return mLoop; }
  void SetLoop(bool on) { mLoop = on; }
  // Play the clip when the source first becomes active (off by default).
  bool playOnAwake() const { return mPlayOnAwake; }
  void SetPlayOnAwake(bool on) { mPlayOnAwake = on; }

  void Play();
  void Stop();
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);
  // True while the clip, or a one-shot, still sounds.
  bool isPlaying() const;
  // Seconds since Play started the clip (unscaled time); 0 when not playing.
  float time() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  using Voice = uint64_t;
  std::shared_ptr<AudioClip> mClip;
  float mVolume = 1;
  bool mLoop = false;
  bool mPlayOnAwake = false;
  bool mAwakePlayed = false;
  Voice mVoice = 0;
  double mStartedAt = 0;
  mutable std::vector<Voice> mOneShots;
};

}  // namespace engine
