/*
 * Simulates and draws a burst-and-stream particle emitter. Play turns updates on and fires the
 * first burst; Update then passes the frame's time to Simulate, which moves the live particles,
 * drops the spent ones and afterwards emits what has fallen due. Once emission has ended and the
 * last particle is gone, Update switches itself off until Play is called again.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  SetUpdating(true);
  mEmitting = true;
  mCycleTime = 0;
  mEmitDebt = 0;
  Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
  mEmitting = false;
  if (clear) Clear();
}

void ParticleSystem::Particles::Resize(size_t n) {
  // Growing at least doubles the block: 11 particles in a block for 10 give room for 20. A field
  // starts at f * capacity, so the runs move apart and have to be copied one by one.
  if (n > mCapacity) {
    const size_t capacity = std::max(n, 2 * mCapacity);
    std::vector<float> grown(capacity * kFields);
    for (size_t f = 0; f < kFields; ++f) std::copy_n(Field(f), mCount, grown.data() + f * capacity);
    mStore.swap(grown);
    mCapacity = capacity;
  }
  mCount = n;
}

void ParticleSystem::Emit(int count) {
  Particles& p = mParticles;
  const size_t first = p.count();
  // Zero when maxParticles was lowered below the live count; a plain subtraction would wrap round
  // in size_t.
  const size_t room = maxParticles > static_cast<int>(first) ? static_cast<size_t>(maxParticles) - first : 0;
  const size_t added = std::min(static_cast<size_t>(std::max(count, 0)), room);
  if (added == 0) return;
  const Transform& t = transform();
  const Vec3 origin = t.position();
  const float scale = std::fabs(t.lossyScale().x);
  const float rotation = t.rotation();  // a walk up the parents: once for the whole emission
  std::uniform_real_distribution<float> unit(0.f, 1.f);
  p.Resize(first + added);
  for (size_t i = first; i < first + added; ++i) {
    // Half the cone to either side of up: at rotation 0 the middle draw gives angle 0 and so the
    // velocity (0, speed).
    const float angle = (rotation + (unit(mRng) - 0.5f) * spreadDegrees) * kDegToRad;
    const float speed = startSpeed * scale * (0.6f + 0.4f * unit(mRng));
    p.x()[i] = origin.x;
    p.y()[i] = origin.y;
    p.vx()[i] = -std::sin(angle) * speed;
    p.vy()[i] = std::cos(angle) * speed;
    p.side()[i] = startSize * scale;
    p.age()[i] = 0;
    p.life()[i] = startLifetime * (0.7f + 0.3f * unit(mRng));
  }
}

// Compacts in place. `kept` stays below `i`, so a value is read before its slot is overwritten,
// and age and life move along with the other fields.
void ParticleSystem::Particles::DropSpent() {
  float* field[kFields];
  for (size_t f = 0; f < kFields; ++f) field[f] = Field(f);
  const float* age = this->age();
  const float* life = this->life();
  size_t kept = 0;
  while (kept < mCount && !(age[kept] >= life[kept])) ++kept;
  for (size_t i = kept + 1; i < mCount; ++i) {
    if (age[i] >= life[i]) continue;
    for (float* values : field) values[kept] = values[i];
    ++kept;
  }
  mCount = kept;
}

namespace {
// Ages and moves n particles by dt; returns whether any has reached its life. One plain loop over
// arrays that do not overlap, which the compiler runs several particles at a time.
bool AdvanceParticles(size_t n, float dt, Vec2 pull, float* __restrict x, float* __restrict y,
                      float* __restrict vx, float* __restrict vy, float* __restrict age,
                      const float* __restrict life) {
  int spent = 0;
  for (size_t i = 0; i < n; ++i) {
    age[i] += dt;
    // Gathered with an OR instead of leaving the loop early, since the remaining particles must
    // still move.
    spent |= age[i] >= life[i] ? 1 : 0;
    vx[i] = vx[i] + pull.x;
    vy[i] = vy[i] + pull.y;
    x[i] = x[i] + vx[i] * dt;
    y[i] = y[i] + vy[i] * dt;
  }
  return spent != 0;
}
}  // namespace

void ParticleSystem::Step(float dt) {
  Particles& p = mParticles;
  if (AdvanceParticles(p.count(), dt, gravity * dt, p.x(), p.y(), p.vx(), p.vy(), p.age(), p.life()))
    p.DropSpent();
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0 || !isPlaying()) return;  // idle: nothing to age or emit
  // Before emitting, so that new particles start at the origin with age 0 and are not moved by the
  // step that made them.
  Step(dt);
  if (!mEmitting) return;
  mCycleTime += dt;
  mEmitDebt += rateOverTime * dt;
  // The fraction is carried over: 30 per second at 1/60 s adds 0.5 a step, so one particle comes
  // out every second step.
  const int due = static_cast<int>(mEmitDebt);
  mEmitDebt -= static_cast<float>(due);
  if (due > 0) Emit(due);
  if (mCycleTime >= duration) {
    if (loop) {
      // Keeps the overshoot: a duration of 1 reached at 1.02 goes on from 0.02. The lower bound
      // keeps fmod from a zero divisor. A step longer than several cycles still fires one burst.
      mCycleTime = std::fmod(mCycleTime, std::max(duration, 1e-3f));
      Emit(burstCount);
    } else {
      mEmitting = false;
    }
  }
}

void ParticleSystem::Update() {
  Simulate(unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
  if (!isPlaying()) SetUpdating(false);  // idle until the next Play
}

void ParticleSystem::Draw(DrawContext& context) {
  const Particles& p = mParticles;
  for (size_t i = 0; i < p.count(); ++i) {
    Color c = startColor;
    if (fadeOut) c.a *= 1 - p.age()[i] / p.life()[i];
    if (c.a <= 0) continue;
    const Vec2 centre = context.WorldToPixel({p.x()[i], p.y()[i], 0});
    const float half = p.side()[i] * 0.5f * View::PixelsPerUnit(context.screen);
    const Vec2 corners[4] = {centre + Vec2{-half, -half}, centre + Vec2{half, -half},
                             centre + Vec2{half, half}, centre + Vec2{-half, half}};
    context.renderer.DrawQuad(sprite.get(), {half * 2, half * 2}, corners, c);
  }
}

}  // namespace engine
