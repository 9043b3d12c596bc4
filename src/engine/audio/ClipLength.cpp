/*
 * Measures sounds by walking their container in memory. For WAV, the byte rate of the format chunk
 * divides the size of the data chunk, so the format must come first. For Ogg, the first page gives
 * the sample rate and the last page of the same stream the final sample position.
 */
#include "engine/audio/ClipLength.h"

#include <cstdint>

namespace engine::audio {
namespace {
// The caller must have checked that the bytes exist. The bytes 44 AC (hex) read as AC44, which is
// 44100.
uint64_t LittleEndian(std::string_view bytes, size_t at, int width) {
  uint64_t v = 0;
  for (int i = width - 1; i >= 0; --i)
    v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
  return v;
}

constexpr size_t kOggHeader = 27;  // up to the segment count

// Demands the whole fixed header, so the fields at 6, 14 and 26 can be read after a match without
// another bounds check.
bool IsOggPage(std::string_view bytes, size_t at) {
  return at + kOggHeader <= bytes.size() && bytes.substr(at, 4) == "OggS" && bytes[at + 4] == 0;
}
}  // namespace

std::optional<double> WavLength(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
  uint64_t byteRate = 0;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string_view id = bytes.substr(at, 4);
    const uint64_t size = LittleEndian(bytes, at + 4, 4);
    const size_t body = at + 8;
    const uint64_t available = bytes.size() - body;
    if (id == "fmt ") {
      if (size < 16 || available < 16) return std::nullopt;
      byteRate = LittleEndian(bytes, body + 8, 4);
    } else if (id == "data") {
      if (byteRate == 0) return std::nullopt;
      const uint64_t data = size < available ? size : available;  // a cut file plays what it has
      return static_cast<double>(data) / static_cast<double>(byteRate);
    }
    // Leaves before the step below could pass the end of the bytes.
    if (size >= available) break;
    // Chunks are padded to an even size: one of 5 bytes moves on by 8 + 5 + 1 = 14.
    at = body + static_cast<size_t>(size) + (size & 1);
  }
  return std::nullopt;
}

std::optional<double> OggLength(std::string_view bytes) {
  if (!IsOggPage(bytes, 0)) return std::nullopt;
  const size_t segments = static_cast<unsigned char>(bytes[26]);
  // The segment table holds one byte per segment, so with one segment the first packet starts at
  // 28.
  const size_t packet = kOggHeader + segments;
  double rate = 0;
  uint64_t preSkip = 0;
  if (packet + 16 <= bytes.size() && bytes.substr(packet, 7) == "\x01vorbis") {
    rate = static_cast<double>(LittleEndian(bytes, packet + 12, 4));
  } else if (packet + 19 <= bytes.size() && bytes.substr(packet, 8) == "OpusHead") {
    rate = 48000;  // Opus granules always count 48 kHz samples
    preSkip = LittleEndian(bytes, packet + 10, 2);
  }
  if (rate <= 0) return std::nullopt;
  const uint64_t serial = LittleEndian(bytes, 14, 4);
  // Runs backwards from the last place where a header fits, so the first match is the stream's
  // last page. The check of page 0 has proved at least 27 bytes, so the subtraction cannot wrap.
  for (size_t at = bytes.size() - kOggHeader + 1; at-- > 0;) {
    if (!IsOggPage(bytes, at) || LittleEndian(bytes, at + 14, 4) != serial) continue;
    const uint64_t granule = LittleEndian(bytes, at + 6, 8);
    if (granule == ~uint64_t{0}) continue;  // a page on which no packet ends
    // An Opus granule of 48312 with a pre-skip of 312 gives 1 second. A granule below the pre-skip
    // counts as 0 instead of wrapping.
    return static_cast<double>(granule > preSkip ? granule - preSkip : 0) / rate;
  }
  return std::nullopt;
}

}  // namespace engine::audio
