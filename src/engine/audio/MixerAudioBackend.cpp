// SDL_mixer: one mixer channel per voice. A channel's generation grows whenever its sound ends,
// so a voice id (generation and channel) reads as playing only while its own sound lasts.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Must stay within 256, since a voice id keeps its channel in eight bits.
constexpr int kChannels = 32;
// Written by SDL_mixer's audio thread when a channel finishes.
std::array<std::atomic<uint32_t>, kChannels> gGeneration{};

// SDL_mixer calls this for halted channels too, so a stopped sound retires its voice id just as
// one that ran out does. It runs during mixing and must not call back into SDL_mixer; raising an
// atomic is all it does.
void OnChannelFinished(int channel) {
  if (channel >= 0 && channel < kChannels) gGeneration[static_cast<size_t>(channel)].fetch_add(1);
}

class MixerAudioBackend : public AudioBackend {
 public:
  // Cut to 16 bits to fit the top of a voice id. The generations are global and outlive a backend,
  // so the epoch is what tells its voices from those of another.
  explicit MixerAudioBackend(uint32_t epoch) : mEpoch(epoch & 0xffff) {
    Mix_AllocateChannels(kChannels);
    Mix_ChannelFinished(OnChannelFinished);
  }
  // Channels are halted before their chunks are freed, as a playing channel still reads its chunk.
  // The callback goes only after the halt, so those endings still raise the generations.
  ~MixerAudioBackend() override {
    Mix_HaltChannel(-1);
    Mix_ChannelFinished(nullptr);
    for (auto& [file, chunk] : mChunks)
      if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Voice Play(const AudioClip& clip, float volume, bool loop) override {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    // The first -1 takes any free channel; a loop count of -1 repeats without end, and 0 plays
    // once.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;  // every channel busy
    // A channel keeps the volume of its last sound, so it is set again on every start.
    Mix_Volume(channel, ToMixerVolume(volume));
    return Encode(channel, gGeneration[static_cast<size_t>(channel)].load());
  }
  void Stop(Voice voice) override {
    // A stale id must not halt a newer sound that has since taken the same channel.
    if (IsPlaying(voice)) Mix_HaltChannel(ChannelOf(voice));
  }
  bool IsPlaying(Voice voice) const override {
    if (voice == 0 || (voice >> 48) != mEpoch) return false;
    const int channel = ChannelOf(voice);
    // The cast to 32 bits cuts the epoch off and leaves the generation.
    return static_cast<uint32_t>(voice >> 8) == gGeneration[static_cast<size_t>(channel)].load() &&
           Mix_Playing(channel);
  }
  void SetVolume(Voice voice, float volume) override {
    if (IsPlaying(voice)) Mix_Volume(ChannelOf(voice), ToMixerVolume(volume));
  }
  void StopAll() override { Mix_HaltChannel(-1); }

 private:
  // Rounds to the nearest step: with a maximum of 128, 0.7 gives 89.6 and so 90.
  static int ToMixerVolume(float v) {
    return static_cast<int>(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f);
  }
  static int ChannelOf(Voice v) { return static_cast<int>(v & 0xff); }
  Voice Encode(int channel, uint32_t generation) const {
    // Epoch 1, generation 5 and channel 3 give 0x0001000000000503.
    return (static_cast<Voice>(mEpoch) << 48) | (static_cast<Voice>(generation) << 8) |
           static_cast<Voice>(channel);
  }

  Mix_Chunk* ChunkFor(const AudioClip& clip) {
    // The backend owns the decoded chunks until it is destroyed, so voices of one file share a
    // chunk.
    const std::string key = clip.file().string();
    auto it = mChunks.find(key);
    if (it != mChunks.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
    if (!chunk) Log::Warn(Cat("audio: cannot decode ", key, ": ", Mix_GetError()));
    mChunks.emplace(key, chunk);  // a failure is remembered too: one log line per clip
    return chunk;
  }

  Voice mEpoch;
  std::map<std::string, Mix_Chunk*> mChunks;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeMixerAudioBackend(uint32_t epoch, std::string& whyNot) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    whyNot = SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    // Copied before the clean-up, whose calls could replace the error text. Each failure undoes
    // the steps that had succeeded, in reverse order.
    whyNot = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::make_unique<MixerAudioBackend>(epoch);
}

}  // namespace engine
