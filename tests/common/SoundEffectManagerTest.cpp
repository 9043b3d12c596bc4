// Sounds by name over the packaged clips: no overlap, ignored names, random variants.
#include <gtest/gtest.h>

#include <set>

#include "common/SoundEffectManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "support/HeadlessFixture.h"

namespace {

// Builds the manager in a headless scene for each test. Its sounds are child objects named after
// the sound, each with its own audio source, so a test can look at the source directly after
// asking the manager to play by name.
class SoundEffects : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first, because Build needs the scene it provides.
    HeadlessTest::SetUp();
    manager = &SoundEffectManager::Build(scene());
  }
  // Dereferences both lookups unchecked, so the name must belong to a child that has a source.
  engine::AudioSource& Source(const char* name) {
    return *manager->gameObject().Find(name)->GetComponent<engine::AudioSource>();
  }
  SoundEffectManager* manager = nullptr;
};

TEST_F(SoundEffects, BuildsOneSourceWithItsClipPerSound) {
  EXPECT_EQ(SoundEffectManager::Instance(), manager);
  for (const char* name :
       {SoundEffectManager::SOUND_COIN_EFFECT, SoundEffectManager::SOUND_TOKEN_EFFECT,
        SoundEffectManager::SOUND_SLOTS_START_EFFECT, SoundEffectManager::SOUND_SLOTS_REWARD_EFFECT,
        SoundEffectManager::SOUND_OBSTACLE_EFFECT, SoundEffectManager::SOUND_SPIN_EFFECT}) {
    ASSERT_TRUE(Source(name).clip()) << name;
    // A minimum length shows that real audio data was loaded and not an empty clip.
    EXPECT_GT(Source(name).clip()->length(), 0.05) << name;
  }
}

TEST_F(SoundEffects, RequestWhileTheSoundPlaysIsDropped) {
  StepFrames(1);
  auto& coin = Source(SoundEffectManager::SOUND_COIN_EFFECT);
  const double length = coin.clip()->length();
  manager->Play(SoundEffectManager::SOUND_COIN_EFFECT);
  manager->Play(SoundEffectManager::SOUND_COIN_EFFECT);  // the same frame: one sound
  // Six frames at 60 per second put the clip at 0.1 s, the position expected after the next
  // request. A restart would show 0 instead.
  StepFrames(6);
  manager->Play(SoundEffectManager::SOUND_COIN_EFFECT);
  EXPECT_NEAR(coin.time(), 0.1, 1e-4);  // not restarted
  // The clip is already 0.1 s in, so advancing by its full length surely passes its end.
  AdvanceSeconds(length);
  EXPECT_FALSE(coin.isPlaying());
  manager->Play(SoundEffectManager::SOUND_COIN_EFFECT);
  EXPECT_TRUE(coin.isPlaying());
}

TEST_F(SoundEffects, UnknownNamesSourcelessEntriesAndEarlyRequestsAreIgnored) {
  manager->Play(SoundEffectManager::SOUND_SPIN_EFFECT);  // before the first frame: empty table
  EXPECT_FALSE(Source(SoundEffectManager::SOUND_SPIN_EFFECT).isPlaying());
  // Added before the first frame, so it exists when the manager fills its table of sounds. It has
  // no audio source.
  scene().CreateGameObject("Silent", &manager->gameObject());
  StepFrames(1);
  manager->Play("NoSuchSound");
  manager->Play("Silent");
  manager->Play(SoundEffectManager::OBJECT_NAME);  // the manager's own object: an entry with no source
  for (auto* child : manager->gameObject().children())
    if (auto* s = child->GetComponent<engine::AudioSource>()) {
      EXPECT_FALSE(s->isPlaying()) << child->name();
    }
}

TEST_F(SoundEffects, TokenAndObstacleDrawVariantsFromTheSharedGenerator) {
  StepFrames(1);
  constexpr int kRequests = 24;
  // Works out the expected variants by drawing from the generator directly, then seeds it again so
  // the manager sees the same sequence. Range excludes its upper end, so the names run from hit_1
  // to hit_3.
  engine::Random::Seed(99);
  std::vector<std::string> expected;
  for (int i = 0; i < kRequests; ++i)
    expected.push_back("hit_" + std::to_string(engine::Random::Range(1, 4)));
  engine::Random::Seed(99);

  std::vector<std::string> played;
  for (int i = 0; i < kRequests; ++i) {
    const char* name =
        i % 2 ? SoundEffectManager::SOUND_OBSTACLE_EFFECT : SoundEffectManager::SOUND_TOKEN_EFFECT;
    auto& source = Source(name);
    manager->Play(name);
    ASSERT_TRUE(source.isPlaying());
    played.push_back(source.clip()->name());
    // If a dropped request drew a number, every later pick would be shifted against the expected
    // list.
    manager->Play(name);  // dropped: the clip stays and no number is drawn
    EXPECT_EQ(source.clip()->name(), played.back());
    // Lets the chosen clip finish, since this source is asked again two requests later and would
    // drop the request if it were still playing.
    AdvanceSeconds(source.clip()->length());
  }
  EXPECT_EQ(played, expected);
  EXPECT_EQ(std::set<std::string>(played.begin(), played.end()).size(), 3u);
}

}  // namespace
