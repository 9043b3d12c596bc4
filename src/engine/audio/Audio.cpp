#include "engine/audio/Audio.h"

#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
struct State {
  std::unique_ptr<AudioBackend> backend;
  bool null = true;
  uint32_t epoch = 0;
};
State& Current() {
  static State state;
  return state;
}
}  // namespace

AudioBackend& CurrentAudioBackend() {
  State& s = Current();
  if (!s.backend) {
    s.backend = MakeNullAudioBackend(++s.epoch);
    s.null = true;
  }
  return *s.backend;
}

namespace Audio {

bool Init(bool nullBackend) {
  Shutdown();
  State& s = Current();
  if (!nullBackend) {
    std::string whyNot;
    s.backend = MakeMixerAudioBackend(++s.epoch, whyNot);
    if (s.backend) {
      s.null = false;
      return true;
    }
    Log::Warn(Cat("audio: no sound device (", whyNot, "), playing silently"));
  }
  s.backend = MakeNullAudioBackend(++s.epoch);
  s.null = true;
  return false;
}

void Shutdown() {
  State& s = Current();
  if (s.backend) s.backend->StopAll();
  s.backend.reset();  // the mixer backend closes the device
  s.null = true;
}

bool usingNullBackend() { return Current().null; }

}  // namespace Audio
}  // namespace engine
