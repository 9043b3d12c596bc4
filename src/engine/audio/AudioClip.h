#pragma once
// A sound file (WAV or OGG) found by its asset path without extension ("audio/CoinEffect").
// Clips are loaded once and shared.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip {
 public:
  AudioClip(std::string name, std::filesystem::path file, double length)
      : mName(std::move(name)), mFile(std::move(file)), mLength(length) {}

  // Null, with a log line, when no such clip exists.
  static std::shared_ptr<AudioClip> Load(std::string_view assetPath);
  // A file outside the assets (tests, tools).
  static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& file);

  const std::string& name() const { return mName; }  // the file stem
  const std::filesystem::path& file() const { return mFile; }
  double length() const { return mLength; }  // seconds

 private:
  std::string mName;
  std::filesystem::path mFile;
  double mLength;
};

}  // namespace engine
