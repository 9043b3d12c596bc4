// Draws that a later opaque quad hides entirely are left out of the frame, and only those: the
// picture stays the same.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/render/OpaqueBox.h"
#include "engine/render/SdlRenderer.h"
#include "support/RenderedPixels.h"

namespace {
using testsupport::Pixels;
constexpr auto Read = testsupport::ReadPixels;
constexpr int kWidth = 240, kHeight = 200;

// An ARGB image of w x h: alpha `edge` on its outer texels, `middle` inside them.
SDL_Surface* Framed(int w, int h, Uint8 edge, Uint8 middle) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) {
      const bool outer = x == 0 || y == 0 || x == w - 1 || y == h - 1;
      row[x] = (static_cast<uint32_t>(outer ? edge : middle) << 24) | 0xFFFFFFu;
    }
  }
  return s;
}

struct Case {
  const char* what;
  engine::Vec2 ballAt;  // top left of a 20 x 20 ball
  bool ballOnTop;       // drawn after the card
  float cardAlpha;
  bool clipCardToLeftHalf;
  bool hidden;
};

// A dim over the whole target, a ball and a card (cream, with a rim) over (20, 20) to (220, 180).
// `known`: the card goes into the same frame as what is under it; otherwise the frame so far goes
// to SDL first, so that nothing under the card can be left out.
void Draw(engine::SdlRenderer& r, const Case& c, bool known) {
  static const engine::SpritePtr card = engine::LoadSprite("images/default/common/panel_frame_small");
  static const engine::SpritePtr ball = engine::LoadSprite("images/default/ball_normal");
  const engine::Vec2 at = c.ballAt;
  const engine::Vec2 ballQuad[4] = {at, {at.x + 20, at.y}, {at.x + 20, at.y + 20}, {at.x, at.y + 20}};
  const engine::Vec2 dim[4] = {{-3000, -3000}, {3000, -3000}, {3000, 3000}, {-3000, 3000}};
  r.Clear(engine::Color::Hex(0x7CC8F8));
  r.DrawQuad(nullptr, {}, dim, {0.05f, 0.08f, 0.2f, 0.31f});
  if (!c.ballOnTop) r.DrawQuad(ball.get(), {20, 20}, ballQuad, engine::Color::White());
  if (!known) r.Flush();
  const engine::PixelRect leftHalf{0, 0, kWidth / 2, kHeight};
  if (c.clipCardToLeftHalf) r.SetClipRect(&leftHalf);
  const engine::Vec2 cardQuad[4] = {{20, 20}, {220, 20}, {220, 180}, {20, 180}};
  r.DrawQuad(card.get(), {200, 160}, cardQuad, {1, 1, 1, c.cardAlpha});
  r.SetClipRect(nullptr);
  if (c.ballOnTop) r.DrawQuad(ball.get(), {20, 20}, ballQuad, engine::Color::White());
}

using HiddenCalls = testsupport::SoftwareRendering;

}  // namespace

TEST_F(HiddenCalls, OnlyWhatALaterOpaqueQuadCoversWhollyIsLeftOut) {
  const Case cases[] = {
      {"under the card's middle", {110, 90}, false, 1, false, true},
      {"across the rim", {12, 90}, false, 1, false, false},
      {"on top of the card", {110, 90}, true, 1, false, false},
      {"under a card not quite opaque", {110, 90}, false, 0.99f, false, false},
      {"under the part of the card clipped away", {160, 90}, false, 1, true, false},
      {"under the part of the card left by the clip", {60, 90}, false, 1, true, true},
  };
  for (const Case& c : cases) {
    auto renderer = engine::SdlRenderer::ForSurface(kWidth, kHeight);
    ASSERT_TRUE(renderer);
    Draw(*renderer, c, true);
    const Pixels drawn = Read(*renderer);
    EXPECT_EQ(renderer->backdropStats().hidden, c.hidden ? 1u : 0u) << c.what;
    auto reference = engine::SdlRenderer::ForSurface(kWidth, kHeight);
    Draw(*reference, c, false);
    EXPECT_EQ(drawn, Read(*reference)) << c.what;
  }
}

TEST_F(HiddenCalls, TheOpaqueBoxStaysWhereFilteringReadsFullAlphaOnly) {
  // 10 x 6 texels at (100, 50) on a 1000 x 500 page; the outer ring is translucent.
  SDL_Surface* card = Framed(10, 6, 128, 255);
  const engine::OpaqueBox box = engine::FindOpaque(card, 100, 50, 1000, 500);
  ASSERT_FALSE(box.empty);
  EXPECT_FLOAT_EQ(box.u0, 101.5f / 1000);
  EXPECT_FLOAT_EQ(box.u1, 108.5f / 1000);
  EXPECT_FLOAT_EQ(box.v0, 51.5f / 500);
  EXPECT_FLOAT_EQ(box.v1, 54.5f / 500);
  SDL_FreeSurface(card);

  SDL_Surface* ring = Framed(10, 6, 255, 64);  // a translucent middle: nothing under it is hidden
  EXPECT_TRUE(engine::FindOpaque(ring, 0, 0, 10, 6).empty);
  SDL_FreeSurface(ring);
}
