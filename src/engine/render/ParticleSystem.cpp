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

void ParticleSystem::Emit(int count) {
  const Transform& t = transform();
  const Vec3 origin = t.position();
  const float scale = std::fabs(t.lossyScale().x);
  std::uniform_real_distribution<float> unit(0.f, 1.f);
  for (int i = 0; i < count && static_cast<int>(mParticles.size()) < maxParticles; ++i) {
    const float angle = (t.rotation() + (unit(mRng) - 0.5f) * spreadDegrees) * kDegToRad;
    const float speed = startSpeed * scale * (0.6f + 0.4f * unit(mRng));
    mParticles.push_back({origin,
                          {-std::sin(angle) * speed, std::cos(angle) * speed},
                          startSize * scale,
                          0,
                          startLifetime * (0.7f + 0.3f * unit(mRng))});
  }
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0 || !isPlaying()) return;  // idle: nothing to age or emit
  for (Particle& p : mParticles) {
    p.age += dt;
    p.velocity = p.velocity + gravity * dt;
    p.position = p.position + Vec3(p.velocity * dt);
  }
  std::erase_if(mParticles, [](const Particle& p) { return p.age >= p.life; });
  if (!mEmitting) return;
  mCycleTime += dt;
  mEmitDebt += rateOverTime * dt;
  const int due = static_cast<int>(mEmitDebt);
  mEmitDebt -= static_cast<float>(due);
  Emit(due);
  if (mCycleTime >= duration) {
    if (loop) {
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
  for (const Particle& p : mParticles) {
    Color c = startColor;
    if (fadeOut) c.a *= 1 - p.age / p.life;
    if (c.a <= 0) continue;
    const Vec2 centre = context.WorldToPixel(p.position);
    const float half = p.size * 0.5f * View::PixelsPerUnit(context.screen);
    const Vec2 corners[4] = {centre + Vec2{-half, -half}, centre + Vec2{half, -half},
                             centre + Vec2{half, half}, centre + Vec2{-half, half}};
    context.renderer.DrawQuad(sprite.get(), {half * 2, half * 2}, corners, c);
  }
}

}  // namespace engine
