/*
 * FindInk turns the visible texels of an image placed on a larger page into a box of texture
 * coordinates, and CutToInk shrinks a textured quad to such a box, moving corners and texture
 * coordinates together. The first test checks the box for painted surfaces. The second sets boxes
 * by hand and checks both the cuts and the quads that are refused.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/render/InkBox.h"

namespace {

// A 20 x 10 ARGB image, transparent but for the texels in [x0, x1) x [y0, y1).
SDL_Surface* Image(int x0, int y0, int x1, int y1) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < s->h; ++y) {
    // Rows are pitch bytes apart, which may be more than four bytes per texel times the width.
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      row[x] = (x >= x0 && x < x1 && y >= y0 && y < y1) ? 0x01FFFFFFu : 0x00FFFFFFu;
  }
  return s;
}

SDL_Vertex V(float x, float y, float u, float v, Uint8 alpha = 255) {
  return {{x, y}, {255, 255, 255, alpha}, {u, v}};
}

}  // namespace

TEST(InkBox, FindsTheVisibleTexelsWidenedForFiltering) {
  SDL_Surface* s = Image(8, 2, 12, 5);  // even alpha 1 counts
  const engine::InkBox ink = engine::FindInk(s, 100, 50, 1000, 500);
  EXPECT_FALSE(ink.empty);
  // Columns 8 to 12 of an image at page x 100 are 108 to 112; 4.5 texels of margin make 103.5 to
  // 116.5, divided by the page width. The top, 52 - 4.5 = 47.5, lies above the image's own start
  // at 50, so the margin is not held inside the image.
  EXPECT_FLOAT_EQ(ink.u0, (108 - 4.5f) / 1000);
  EXPECT_FLOAT_EQ(ink.u1, (112 + 4.5f) / 1000);
  EXPECT_FLOAT_EQ(ink.v0, (52 - 4.5f) / 500);
  EXPECT_FLOAT_EQ(ink.v1, (55 + 4.5f) / 500);
  SDL_FreeSurface(s);

  SDL_Surface* none = Image(0, 0, 0, 0);
  EXPECT_TRUE(engine::FindInk(none, 0, 0, 20, 10).empty);
  SDL_FreeSurface(none);
}

TEST(InkBox, CutsParallelogramsOfOneColourOnly) {
  engine::InkBox ink;  // the middle fifth of u, all of v
  // v reaches past the quad's 0 to 1 on both sides, so the full height must stay: y 50 and v 1 at
  // the bottom.
  ink.u0 = 0.4f, ink.u1 = 0.6f, ink.v0 = -1, ink.v1 = 2;
  const SDL_Vertex quad[4] = {V(0, 0, 0, 0), V(100, 0, 1, 0), V(100, 50, 1, 1), V(0, 50, 0, 1)};
  SDL_Vertex out[4];
  ASSERT_TRUE(engine::CutToInk(quad, ink, out));
  EXPECT_FLOAT_EQ(out[0].position.x, 40);
  EXPECT_FLOAT_EQ(out[1].position.x, 60);
  EXPECT_FLOAT_EQ(out[2].position.y, 50);
  EXPECT_FLOAT_EQ(out[0].tex_coord.x, 0.4f);
  EXPECT_FLOAT_EQ(out[2].tex_coord.x, 0.6f);
  EXPECT_FLOAT_EQ(out[3].tex_coord.y, 1);

  // Mirrored: the texture runs right to left, the cut stays on the ink.
  const SDL_Vertex mirrored[4] = {V(0, 0, 1, 0), V(100, 0, 0, 0), V(100, 50, 0, 1), V(0, 50, 1, 1)};
  ASSERT_TRUE(engine::CutToInk(mirrored, ink, out));
  // Here u is 1 - x / 100, so the left edge at x 40 reads u 0.6.
  EXPECT_FLOAT_EQ(out[0].position.x, 40);
  EXPECT_FLOAT_EQ(out[0].tex_coord.x, 0.6f);

  struct Refused {
    const char* why;
    SDL_Vertex quad[4];
  };
  // In the first quad opposite corners add up to (120, 50) and (100, 50), which differ; in the
  // second only the last corner has alpha 10; in the third v runs along the top edge and u down
  // the side.
  const Refused refused[] = {
      {"not a parallelogram", {V(0, 0, 0, 0), V(100, 0, 1, 0), V(120, 50, 1, 1), V(0, 50, 0, 1)}},
      {"two colours", {V(0, 0, 0, 0), V(100, 0, 1, 0), V(100, 50, 1, 1), V(0, 50, 0, 1, 10)}},
      {"texture turned a quarter", {V(0, 0, 0, 0), V(100, 0, 0, 1), V(100, 50, 1, 1), V(0, 50, 1, 0)}},
  };
  for (const Refused& r : refused) EXPECT_FALSE(engine::CutToInk(r.quad, ink, out)) << r.why;

  engine::InkBox most;  // cutting would save too little
  // This box keeps 96% of the width and the whole height.
  most.u0 = 0.02f, most.u1 = 0.98f, most.v0 = 0, most.v1 = 1;
  EXPECT_FALSE(engine::CutToInk(quad, most, out));
}
