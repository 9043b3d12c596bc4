// Clip lengths from file headers, and the null backend's playing state on unscaled time.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLength.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "support/HeadlessFixture.h"

namespace {
using engine::audio::OggLength;
using engine::audio::WavLength;

// Writes the lowest byte first, the order both WAV and Ogg headers use. LE(44100, 4) gives the
// bytes 44 AC 00 00; bits above the requested width are dropped.
std::string LE(uint64_t v, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
  return out;
}

// The size field holds the length of the body without its pad byte. Body "abc" is written as size
// 3 and then four bytes, so a reader must round an odd size up to find the next chunk.
std::string Chunk(const std::string& id, const std::string& body) {
  return id + LE(body.size(), 4) + body + (body.size() % 2 ? std::string(1, '\0') : "");
}

// Mono 16-bit PCM; `extra` chunks go between the format and the samples.
std::string Wav(uint32_t rate, size_t samples, const std::string& extra = "", int64_t declaredData = -1) {
  // One channel of two-byte samples makes the byte rate twice the sample rate, the figure the
  // lengths below are divided by.
  const std::string fmt = LE(1, 2) + LE(1, 2) + LE(rate, 4) + LE(rate * 2, 4) + LE(2, 2) + LE(16, 2);
  std::string data(samples * 2, '\0');
  // Put together by hand rather than through Chunk, so that the declared size can differ from the
  // bytes that follow. A negative declaredData means the true size.
  std::string dataChunk =
      "data" + LE(declaredData >= 0 ? static_cast<uint64_t>(declaredData) : data.size(), 4) + data;
  std::string body = "WAVE" + Chunk("fmt ", fmt) + extra + dataChunk;
  return "RIFF" + LE(body.size(), 4) + body;
}

// A page with a single packet, whose size goes into one length byte. The packet must therefore
// stay below 255 bytes, since 255 would mean that it continues. Page number and checksum are left
// at zero.
std::string OggPage(uint64_t granule, uint32_t serial, const std::string& packet) {
  return std::string("OggS") + '\0' + '\0' + LE(granule, 8) + LE(serial, 4) + LE(0, 4) + LE(0, 4) +
         static_cast<char>(1) + static_cast<char>(packet.size()) + packet;
}

// The plain case holds 22050 samples, or 44100 bytes, at 88200 bytes per second: 0.5 s. Cutting at
// 36 bytes keeps the RIFF header and the whole format chunk but ends just before "data".
TEST(ClipLength, WavLengthIsDataOverByteRate) {
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<double> seconds;
  } cases[] = {
      {"plain", Wav(44100, 22050), 0.5},
      {"chunk of odd size before the samples", Wav(8000, 8000, Chunk("LIST", "abc")), 1.0},
      {"data cut short", Wav(8000, 4000, "", 32000), 0.5},  // declares 2 s, holds 0.5 s
      {"not RIFF", "RIFX" + Wav(8000, 10).substr(4), std::nullopt},
      {"no samples chunk", Wav(8000, 10).substr(0, 36), std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const Case& c : cases) {
    auto got = WavLength(c.bytes);
    // Stops the test on a mismatch, so that the expected value is known to exist when it is
    // dereferenced below.
    ASSERT_EQ(got.has_value(), c.seconds.has_value()) << c.what;
    if (got) {
      EXPECT_NEAR(*got, *c.seconds, 1e-9) << c.what;
    }
  }
}

TEST(ClipLength, OggLengthIsLastGranuleOverRate) {
  const std::string vorbisId =
      "\x01vorbis" + LE(0, 4) + std::string(1, '\x01') + LE(44100, 4) + std::string(16, '\0');
  const std::string vorbis = OggPage(0, 7, vorbisId) + OggPage(30000, 7, "x") + OggPage(66150, 7, "y") +
                             OggPage(999999, 8, "another stream");
  // 66150 / 44100 = 1.5 s. The last page carries serial 8 instead of 7; counting it would give
  // about 22.7 s.
  EXPECT_NEAR(OggLength(vorbis).value(), 1.5, 1e-9);

  const std::string opusHead = "OpusHead" + std::string(1, '\x01') + std::string(1, '\x01') + LE(312, 2) +
                               LE(48000, 4) + std::string(3, '\0');
  // Opus counts at 48 kHz and its header asks for the first 312 samples to be skipped: (48312 -
  // 312) / 48000 = 1 s.
  EXPECT_NEAR(OggLength(OggPage(0, 1, opusHead) + OggPage(48312, 1, "z")).value(), 1.0, 1e-9);

  EXPECT_FALSE(OggLength("OggS").has_value());
  EXPECT_FALSE(OggLength(Wav(8000, 10)).has_value());
}

class NullAudio : public testsupport::HeadlessTest {
 protected:
  std::shared_ptr<engine::AudioClip> WriteClip(const std::string& name, double seconds) {
    const auto file = dataDir() / (name + ".wav");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before LoadFile reads it.
    std::ofstream(file, std::ios::binary) << Wav(8000, static_cast<size_t>(seconds * 8000));
    return engine::AudioClip::LoadFile(file);
  }
  engine::AudioSource& Source(std::shared_ptr<engine::AudioClip> clip) {
    auto& source = scene().CreateGameObject("speaker").AddComponent<engine::AudioSource>();
    source.SetClip(std::move(clip));
    return source;
  }
};

TEST_F(NullAudio, SourcePlaysForItsClipLengthOnUnscaledTime) {
  auto clip = WriteClip("quarter", 0.25);
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->length(), 0.25, 1e-9);
  auto& source = Source(clip);
  EXPECT_FALSE(source.isPlaying());
  source.Play();
  engine::Time::timeScale = 0;  // paused game: the sound still ends
  StepFrames(14);               // 0.233 s
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 14 / 60.f, 1e-4);
  StepFrames(2);  // 0.267 s
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0);
}

TEST_F(NullAudio, LoopPlaysUntilStoppedOrDisabledAndPlayRestarts) {
  auto& source = Source(WriteClip("short", 0.1));
  source.SetLoop(true);
  source.Play();
  // One second, ten times the length of the clip, so only the loop can keep it playing.
  StepFrames(60);
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());

  source.Play();
  source.gameObject().SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  source.Play();  // an inactive source stays silent
  EXPECT_FALSE(source.isPlaying());

  source.gameObject().SetActive(true);
  source.SetLoop(false);
  source.Play();
  StepFrames(3);
  source.Play();
  EXPECT_EQ(source.time(), 0);
  // Together with the three frames before the restart this makes 0.133 s, so the clip would have
  // ended if Play had not gone back to the start.
  StepFrames(5);
  EXPECT_TRUE(source.isPlaying());  // 0.083 s into the restarted 0.1 s clip
}

TEST_F(NullAudio, ALoopingSoundStopsWithItsScene) {
  auto clip = WriteClip("hum", 0.1);
  engine::AudioBackend& backend = engine::CurrentAudioBackend();
  // A probe voice, played only to learn the current number; the source's voice is then expected to
  // be the next one.
  const engine::AudioBackend::Voice before = backend.Play(*clip, 1, false);
  backend.Stop(before);
  {
    engine::Scene local;
    auto& source = local.CreateGameObject("hum").AddComponent<engine::AudioSource>();
    source.SetClip(clip);
    source.SetLoop(true);
    source.Play();
    ASSERT_TRUE(backend.IsPlaying(before + 1));  // voices are numbered in order
  }
  // No frame has been stepped and the sound loops, so only the end of the scene can have stopped
  // it.
  EXPECT_FALSE(backend.IsPlaying(before + 1));
}

TEST_F(NullAudio, OneShotsCountAsPlayingWithoutTakingTheClip) {
  auto& source = Source(WriteClip("long", 1.0));
  source.PlayOneShot(WriteClip("blip", 0.05));
  EXPECT_TRUE(source.isPlaying());
  // 0.067 s outlasts the 0.05 s one-shot. The source's own one-second clip was never played and
  // must still be the one it holds.
  StepFrames(4);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.clip()->name(), "long");
}

TEST_F(NullAudio, MissingClipIsNull) {
  EXPECT_EQ(engine::AudioClip::Load("audio/no_such_sound"), nullptr);
  EXPECT_EQ(engine::AudioClip::LoadFile(dataDir() / "missing.wav"), nullptr);
}

}  // namespace
