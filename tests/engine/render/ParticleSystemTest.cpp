#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "support/HeadlessFixture.h"

namespace {

class ParticleSystemTest : public testsupport::HeadlessTest {};

// A burst lives out its particles and goes idle; played again, it bursts and ages as before.
TEST_F(ParticleSystemTest, ABurstDiesOutAndPlaysAgainAfterGoingIdle) {
  auto& particles = scene().CreateGameObject("sparks").AddComponent<engine::ParticleSystem>();
  particles.burstCount = 5;
  particles.startLifetime = 0.5f;
  particles.rateOverTime = 0;
  particles.duration = 0.1f;
  for (int round = 0; round < 2; ++round) {
    particles.Play();
    EXPECT_EQ(particles.particleCount(), 5) << round;
    StepFrames(10);  // 0.17 s
    EXPECT_EQ(particles.particleCount(), 5) << round;
    StepFrames(30);  // 0.67 s: all past their life
    EXPECT_EQ(particles.particleCount(), 0) << round;
    EXPECT_FALSE(particles.isPlaying()) << round;
    StepFrames(5);
  }
}

}  // namespace
