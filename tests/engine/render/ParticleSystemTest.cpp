#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "support/HeadlessFixture.h"

namespace {

// What one draw of the particles showed: each quad's centre (pixels) and alpha, in draw order.
struct Drawn {
  engine::Vec2 centre;
  float alpha;
};

class RecordingRenderer : public engine::NullRenderer {
 public:
  std::vector<Drawn> quads;
  void DrawTriangles(const engine::Sprite*, engine::Vec2, const engine::Vertex* v, int count, const int*,
                     int) override {
    ASSERT_EQ(count, 4);
    quads.push_back({(v[0].position + v[2].position) * 0.5f, v[0].color.a});
  }
};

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

// Particles die one by one at random ages: each step, those left are drawn in the same order as
// before, each still on its own line out of the origin, farther out and fainter.
TEST_F(ParticleSystemTest, ParticlesPastTheirLifeLeaveAndTheOthersKeepTheirOrderAndMotion) {
  auto& particles = scene().CreateGameObject("sparks").AddComponent<engine::ParticleSystem>();
  particles.burstCount = 40;
  particles.rateOverTime = 0;
  particles.duration = 0.01f;
  particles.startLifetime = 1;
  particles.gravity = {0, 0};
  particles.Play();
  RecordingRenderer renderer;
  engine::DrawContext context{renderer, {540, 960}};
  particles.Draw(context);
  ASSERT_EQ(renderer.quads.size(), 40u);
  const engine::Vec2 origin = renderer.quads[0].centre;
  auto direction = [&](const Drawn& d) { return std::atan2(d.centre.y - origin.y, d.centre.x - origin.x); };
  auto distance = [&](const Drawn& d) { return (d.centre - origin).Length(); };

  particles.Simulate(0.02f);
  std::vector<Drawn> before;
  int stepsWithDeaths = 0;
  for (int step = 0; step < 60 && particles.particleCount() > 0; ++step) {
    renderer.quads.clear();
    particles.Draw(context);
    const std::vector<Drawn> now = renderer.quads;
    ASSERT_EQ(static_cast<int>(now.size()), particles.particleCount());
    if (!before.empty()) {
      stepsWithDeaths += now.size() < before.size() ? 1 : 0;
      size_t j = 0;
      for (const Drawn& d : now) {
        while (j < before.size() && std::fabs(direction(before[j]) - direction(d)) > 1e-4f) ++j;
        ASSERT_LT(j, before.size()) << "step " << step << ": a particle changed its course or its place";
        EXPECT_GT(distance(d), distance(before[j])) << step;
        EXPECT_LT(d.alpha, before[j].alpha) << step;
        ++j;
      }
    }
    before = now;
    particles.Simulate(0.02f);
  }
  EXPECT_EQ(particles.particleCount(), 0);
  EXPECT_GT(stepsWithDeaths, 5);  // deaths spread over many steps, also amid the list
}

}  // namespace
