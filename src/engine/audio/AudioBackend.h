#pragma once
// Internal to the audio layer: what plays sounds. A voice is one playing sound; its id stays unique
// across backends, so a voice of a closed device never reads as playing.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class AudioClip;

class AudioBackend {
 public:
  using Voice = uint64_t;  // 0: none

  virtual ~AudioBackend() = default;
  // 0 when the sound cannot start.
  virtual Voice Play(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual bool IsPlaying(Voice voice) const = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual void StopAll() = 0;
};

// The backend in use: the one Audio::Init opened, else the null backend.
AudioBackend& CurrentAudioBackend();

std::unique_ptr<AudioBackend> MakeNullAudioBackend(uint32_t epoch);
// Null when no device opens, with the reason in whyNot; logs nothing (the caller does).
std::unique_ptr<AudioBackend> MakeMixerAudioBackend(uint32_t epoch, std::string& whyNot);

}  // namespace engine
