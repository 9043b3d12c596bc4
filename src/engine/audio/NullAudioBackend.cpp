// Plays nothing, but keeps each voice "playing" for its clip's length on unscaled game time.
#include <unordered_map>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// A voice is only an end time, compared with the clock when asked, so nothing has to tick. An
// ended voice keeps its entry until it is stopped or swept.
class NullAudioBackend : public AudioBackend {
 public:
  // The epoch fills the upper half and a counter the lower: epoch 2 hands out 0x200000001 first.
  explicit NullAudioBackend(uint32_t epoch) : mNext(static_cast<Voice>(epoch) << 32) {}

  Voice Play(const AudioClip& clip, float, bool loop) override {
    // Keeps ended voices from piling up; loops and unfinished sounds stay, so the map may still
    // exceed 256.
    if (mVoices.size() > 256)
      std::erase_if(mVoices,
                    [](const auto& e) { return !e.second.loop && Time::unscaledTime >= e.second.end; });
    const Voice v = ++mNext;
    mVoices[v] = {Time::unscaledTime + clip.length(), loop};
    return v;
  }
  void Stop(Voice voice) override { mVoices.erase(voice); }
  bool IsPlaying(Voice voice) const override {
    auto it = mVoices.find(voice);
    // The small margin ends a voice when rounding leaves the clock just short of its end.
    return it != mVoices.end() && (it->second.loop || Time::unscaledTime < it->second.end - 1e-9);
  }
  void SetVolume(Voice, float) override {}
  void StopAll() override { mVoices.clear(); }

 private:
  struct Playing {
    double end;
    bool loop;
  };
  Voice mNext;
  std::unordered_map<Voice, Playing> mVoices;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeNullAudioBackend(uint32_t epoch) {
  return std::make_unique<NullAudioBackend>(epoch);
}

}  // namespace engine
