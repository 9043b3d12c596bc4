#pragma once
// A simple emitter: small sprites (or colour squares) shot from the object's position in a cone
// around its up direction, moving in world units under an optional gravity, fading out over
// their life. Randomness is its own, so effects do not disturb the game's shared generator.
#include <random>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

class ParticleSystem : public Drawable {
 public:
  SpritePtr sprite;
  Color startColor = Color::White();
  bool fadeOut = true;
  float duration = 1;  // seconds of emission per cycle
  bool loop = false;
  bool playOnAwake = false;
  float startLifetime = 0.6f;  // seconds
  float startSpeed = 300;      // units per second, before the object's scale
  float startSize = 16;        // units, before the object's scale
  float rateOverTime = 30;     // particles per second while emitting
  int burstCount = 10;         // particles at the start of each cycle
  float spreadDegrees = 360;   // cone width around the object's up direction
  Vec2 gravity{0, 0};          // units per second squared
  int maxParticles = 300;
  bool unscaledTime = false;

  void Play();
  // Stops emitting; with clear, removes the live particles too.
  void Stop(bool clear = false);
  void Clear() { mParticles.clear(); }
  // Emitting, or particles still alive.
  bool isPlaying() const { return mEmitting || !mParticles.empty(); }
  bool isEmitting() const { return mEmitting; }
  int particleCount() const { return static_cast<int>(mParticles.size()); }
  // Advances the simulation (Update does it with the frame's delta).
  void Simulate(float seconds);

  void Awake() override;
  void Update() override;
  void Draw(DrawContext& context) override;

 private:
  struct Particle {
    Vec3 position;  // world
    Vec2 velocity;
    float size;
    float age = 0, life = 1;
  };
  void Emit(int count);

  std::vector<Particle> mParticles;
  std::minstd_rand mRng{0x5eed};
  float mCycleTime = 0;
  float mEmitDebt = 0;
  bool mEmitting = false;
};

}  // namespace engine
