/*
 * Turns an asset path or a plain file into a shared clip, reading the file's bytes only to measure
 * its length. Load resolves the path and hands over to LoadFile, so both share one cache, keyed by
 * the file's path as text. The cache owns its clips and drops none, while a failed load is not
 * kept and is tried and logged again.
 */
#include "engine/audio/AudioClip.h"

#include <map>

#include "engine/assets/Assets.h"
#include "engine/audio/ClipLength.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> cache;
  return cache;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file) {
  const std::string key = file.string();
  auto& cache = Cache();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  const auto bytes = Assets::ReadFile(file);
  if (!bytes) {
    Log::Warn(Cat("audio: cannot read ", key));
    return nullptr;
  }
  // Only the exact extension .ogg picks the Ogg reader; whatever else comes in must prove a WAV by
  // its header.
  auto length = file.extension() == ".ogg" ? audio::OggLength(*bytes) : audio::WavLength(*bytes);
  if (!length) {
    Log::Warn(Cat("audio: not a WAV or OGG sound: ", key));
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>(file.stem().string(), file, *length);
  cache.emplace(key, clip);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view assetPath) {
  const auto file = Assets::Find(assetPath, {".wav", ".ogg"});
  if (!file) {
    Log::Warn(Cat("audio: no clip ", assetPath));
    return nullptr;
  }
  return LoadFile(*file);
}

}  // namespace engine
