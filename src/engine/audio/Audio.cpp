#include "engine/audio/Audio.h"

#include <dlfcn.h>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// ALSA prints its own lines to stderr when there is no sound card; the one log line below says
// it all. SDL loads the library itself later and gets the same, already quieted, instance.
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
  if (!alsa) return;
  if (auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
    setHandler(IgnoreAlsaMessage);
}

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
    QuietAlsa();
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
