/*
 * Build makes the manager object with one child per sound, each with an audio source and a clip.
 * Start walks that tree to fill the name table, and Play looks sounds up there, so a sound
 * requested before Start has run is silently ignored.
 */
#include "common/SoundEffectManager.h"

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"

SoundEffectManager& SoundEffectManager::Build(engine::Scene& scene, engine::GameObject* parent) {
  engine::AwakeBatch batch(scene);
  engine::GameObject& root = scene.CreateGameObject(OBJECT_NAME, parent);
  auto& manager = root.AddComponent<SoundEffectManager>();
  // The token and obstacle sounds have no clip named after them; they start with variant 1 until
  // Play picks one.
  const std::string firstVariant = std::string(VARIANT_CLIP_PREFIX) + "1";
  const std::pair<const char*, std::string> sounds[] = {
      {SOUND_COIN_EFFECT, std::string(CLIP_FOLDER) + SOUND_COIN_EFFECT},
      {SOUND_TOKEN_EFFECT, firstVariant},
      {SOUND_SLOTS_START_EFFECT, std::string(CLIP_FOLDER) + SOUND_SLOTS_START_EFFECT},
      {SOUND_SLOTS_REWARD_EFFECT, std::string(CLIP_FOLDER) + SOUND_SLOTS_REWARD_EFFECT},
      {SOUND_OBSTACLE_EFFECT, firstVariant},
      {SOUND_SPIN_EFFECT, std::string(CLIP_FOLDER) + SOUND_SPIN_EFFECT},
  };
  for (const auto& [name, clip] : sounds)
    scene.CreateGameObject(name, &root)
        .AddComponent<engine::AudioSource>()
        .SetClip(engine::AudioClip::Load(clip));
  return manager;
}

void SoundEffectManager::Awake() { SetInstance(); }

void SoundEffectManager::OnDestroy() { ClearInstance(); }

void SoundEffectManager::Start() {
  // Depth-first, the manager's own object first.
  std::vector<engine::GameObject*> stack{&gameObject()};
  while (!stack.empty()) {
    engine::GameObject* g = stack.back();
    stack.pop_back();
    if (g->destroyed()) continue;
    // The first object found keeps a repeated name. The later one is only logged and cannot be
    // played, but its children are still walked.
    if (FindSound(g->name()))
      engine::Log::Warn(engine::Cat(LOG_DUPLICATE_NAME, g->name()));
    else
      mSounds.push_back({g->name(), g->GetComponent<engine::AudioSource>(),
                         g->name() == SOUND_TOKEN_EFFECT || g->name() == SOUND_OBSTACLE_EFFECT});
    const auto& children = g->children();
    // Pushed in reverse, so that the first child is popped, and therefore listed, first.
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
  }
  for (size_t i = 0; i < mVariantClips.size(); ++i)
    mVariantClips[i] = engine::AudioClip::Load(VARIANT_CLIP_PREFIX + std::to_string(i + 1));
}

SoundEffectManager::Sound* SoundEffectManager::FindSound(std::string_view name) {
  for (Sound& sound : mSounds)
    if (sound.name == name) return &sound;
  return nullptr;
}

void SoundEffectManager::Play(std::string_view audioName) {
  const Sound* sound = FindSound(audioName);
  engine::AudioSource* source = sound ? sound->source.get() : nullptr;
  // A request made while the sound is still playing is dropped, not queued. The source can be null
  // as well: the table also lists the manager's own object, which Build gives no audio source.
  if (!source || source->isPlaying()) return;
  if (sound->variants) {
    // The upper bound is exclusive, so n is 1 to 3 and the array index 0 to 2.
    const int n = engine::Random::Range(1, 4);
    source->SetClip(mVariantClips[static_cast<size_t>(n - 1)]);
  }
  source->Play();
}
