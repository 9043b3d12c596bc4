/*
 * Draws a sprite as a quad: its corners go from object space to world to pixels, and the edge
 * lengths in pixels become the drawn size passed to the renderer.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

bool SpriteRenderer::WorldCorners(Vec3 out[4]) const {
  if (!sprite) return false;
  const Vec2 half = sprite->unitSize() * 0.5f;
  // Clockwise from top left with y up; Draw relies on this order to measure width and height.
  const Vec3 local[4] = {{-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}, {-half.x, -half.y}};
  for (int i = 0; i < 4; ++i) out[i] = transform().TransformPoint(local[i]);
  return true;
}

void SpriteRenderer::Draw(DrawContext& context) {
  Vec3 world[4];
  if (color.a <= 0 || !WorldCorners(world)) return;
  Vec2 px[4];
  for (int i = 0; i < 4; ++i) px[i] = context.WorldToPixel(world[i]);
  const Vec2 drawn{PixelDistance(px[0], px[1]), PixelDistance(px[1], px[2])};
  // A thin line, say 40 x 0.2, is still drawn.
  if (drawn.x < 0.5f && drawn.y < 0.5f) return;
  const Vec2 uvMin{flipX ? 1.f : 0.f, flipY ? 1.f : 0.f};
  const Vec2 uvMax{flipX ? 0.f : 1.f, flipY ? 0.f : 1.f};
  context.renderer.DrawQuad(sprite.get(), drawn, px, color, uvMin, uvMax);
}

}  // namespace engine
