#pragma once
// Lengths of sound files read from their headers, without decoding (the null backend needs them
// with no device open).
#include <optional>
#include <string_view>

namespace engine::audio {

// Seconds of sound in a RIFF WAVE file; nullopt when the bytes are not one.
std::optional<double> WavLength(std::string_view bytes);
// Seconds of sound in an Ogg Vorbis or Ogg Opus file, from its last page; nullopt otherwise.
std::optional<double> OggLength(std::string_view bytes);

}  // namespace engine::audio
