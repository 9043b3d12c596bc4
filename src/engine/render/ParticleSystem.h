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
  void Clear() { mParticles.Resize(0); }
  // Emitting, or particles still alive.
  bool isPlaying() const { return mEmitting || mParticles.count() > 0; }
  bool isEmitting() const { return mEmitting; }
  int particleCount() const { return static_cast<int>(mParticles.count()); }
  // Advances the simulation (Update does it with the frame's delta).
  void Simulate(float seconds);

  void Awake() override;
  void Update() override;
  void Draw(DrawContext& context) override;

 private:
  // The live particles field by field in one block (one allocation each time it grows), so
  // that a step is a few plain loops over floats.
  class Particles {
   public:
    size_t count() const { return mCount; }
    // Grows the block when needed; the first `count()` values of each field are kept.
    void Resize(size_t n);
    // Drops those that have reached their life; the others keep their order.
    void DropSpent();
    // World position in the plane (the depth is not kept: drawing does not use it).
    float* x() { return Field(0); }
    float* y() { return Field(1); }
    float* vx() { return Field(2); }  // velocity
    float* vy() { return Field(3); }
    float* side() { return Field(4); }
    float* age() { return Field(5); }
    float* life() { return Field(6); }
    const float* x() const { return Field(0); }
    const float* y() const { return Field(1); }
    const float* side() const { return Field(4); }
    const float* age() const { return Field(5); }
    const float* life() const { return Field(6); }

   private:
    static constexpr size_t kFields = 7;
    float* Field(size_t f) { return mStore.data() + f * mCapacity; }
    const float* Field(size_t f) const { return mStore.data() + f * mCapacity; }
    std::vector<float> mStore;  // kFields runs of mCapacity values
    size_t mCapacity = 0, mCount = 0;
  };
  void Emit(int count);
  void Step(float dt);

  Particles mParticles;
  std::minstd_rand mRng{0x5eed};
  float mCycleTime = 0;
  float mEmitDebt = 0;
  bool mEmitting = false;
};

}  // namespace engine
