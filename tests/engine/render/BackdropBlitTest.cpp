// On SDL's OpenGL renderer the backdrop is copied by a framebuffer blit: every frame must look
// exactly as the same frame drawn in full.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/BackdropCache.h"
#include "engine/render/Sprite.h"
#include "support/GlWindowRendering.h"
#include "support/RenderedPixels.h"

namespace {

class BackdropBlit : public testsupport::GlWindowRendering {};

}  // namespace

TEST_F(BackdropBlit, FramesLookAsDrawnInFull) {
  const engine::SpritePtr sky = engine::LoadSprite("images/default/bg_sky");
  const engine::SpritePtr ball = engine::LoadSprite("images/default/ball_normal");
  constexpr int kCycle = 7;  // frames before the ball is back where it was
  auto draw = [&](int frame) {
    mRenderer->Clear(engine::Color::Hex(0x7CC8F8));
    // Larger than the window and at fractional places: a flipped or shifted copy shows.
    const engine::Vec2 back[4] = {{-5.5f, -7.3f}, {330.2f, -7.3f}, {330.2f, 210.6f}, {-5.5f, 210.6f}};
    mRenderer->DrawQuad(sky.get(), {336, 218}, back, engine::Color::White());
    const float x = static_cast<float>(frame % kCycle) * 30.3f;
    const engine::Vec2 front[4] = {{x, 50.5f}, {x + 40, 50.5f}, {x + 40, 90.5f}, {x, 90.5f}};
    mRenderer->DrawQuad(ball.get(), {40, 40}, front, engine::Color::White());
    testsupport::Pixels pixels = testsupport::ReadPixels(*mRenderer);
    mRenderer->Present();
    return pixels;
  };
  std::vector<testsupport::Pixels> full;  // before the backdrop is kept
  for (int i = 0; i < kCycle; ++i) full.push_back(draw(i));
  ASSERT_EQ(mRenderer->backdropStats().copies, 0);
  const int start = 3 * kCycle;  // the backdrop is taken after engine::BackdropCache::kSteadyFrames
  for (int i = kCycle; i < start; ++i) draw(i);
  for (int i = start; i < start + kCycle; ++i) EXPECT_EQ(draw(i), full[i % kCycle]) << "frame " << i;
  EXPECT_EQ(mRenderer->backdropStats().builds, 1);
  EXPECT_GE(mRenderer->backdropStats().blits, kCycle);
}
