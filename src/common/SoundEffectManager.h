#pragma once
// Short game sounds played by name. Each sound is the audio source of a child object named after
// it; a sound never overlaps itself, and the token and obstacle sounds pick one of three variant
// clips each time.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Scene;
}  // namespace engine

class SoundEffectManager : public engine::Component, public SceneSingleton<SoundEffectManager> {
 public:
  static constexpr const char* SOUND_COIN_EFFECT = "CoinEffect";
  static constexpr const char* SOUND_TOKEN_EFFECT = "TokenEffect";
  static constexpr const char* SOUND_SLOTS_START_EFFECT = "SlotsStartEffect";
  static constexpr const char* SOUND_SLOTS_REWARD_EFFECT = "SlotsRewardEffect";
  static constexpr const char* SOUND_OBSTACLE_EFFECT = "ObstacleEffect";
  static constexpr const char* SOUND_SPIN_EFFECT = "SpinEffect";
  static constexpr const char* OBJECT_NAME = "SoundEffectManager";
  static constexpr const char* CLIP_FOLDER = "audio/";
  // Followed by 1, 2 or 3: the variant clips shared by the token and obstacle sounds.
  static constexpr const char* VARIANT_CLIP_PREFIX = "audio/hit_";
  static constexpr const char* LOG_DUPLICATE_NAME = "SoundEffectManager: duplicate sound object name ";

  // The manager object with one sound object per name, each with its clip.
  static SoundEffectManager& Build(engine::Scene& scene, engine::GameObject* parent = nullptr);

  void Play(std::string_view audioName);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  struct Sound {
    std::string name;  // its object's
    engine::Ref<engine::AudioSource> source;
    bool variants;  // plays one of the variant clips
  };
  Sound* FindSound(std::string_view name);
  // A handful, in the order of a depth-first walk: a scan is quicker than a look-up by text.
  std::vector<Sound> mSounds;
  // The variant clips 1 to 3, loaded once on the first frame rather than on every hit.
  std::array<std::shared_ptr<engine::AudioClip>, 3> mVariantClips;
};
