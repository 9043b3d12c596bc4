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
  // The live particles field by field, so that a step is a few plain loops over floats.
  struct Particles {
    std::vector<float> x, y, z;  // world position
    std::vector<float> vx, vy;   // velocity
    std::vector<float> side, age, life;

    size_t count() const { return age.size(); }
    void Resize(size_t n) {
      for (std::vector<float>* field : {&x, &y, &z, &vx, &vy, &side, &age, &life}) field->resize(n);
    }
    void Move(size_t from, size_t to) {
      x[to] = x[from];
      y[to] = y[from];
      z[to] = z[from];
      vx[to] = vx[from];
      vy[to] = vy[from];
      side[to] = side[from];
      age[to] = age[from];
      life[to] = life[from];
    }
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
