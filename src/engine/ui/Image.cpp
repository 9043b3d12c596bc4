/*
 * Turns an image's fill settings into a convex or fan-shaped outline and draws it as triangles.
 * FillPolygon works in normalised coordinates, with RadialFan supplying the radial sectors;
 * DrawGraphic then scales the points to the rectangle, converts them to pixels and derives the
 * texture coordinates from the same points. Drawing and preparing share DrawnSize, so both ask the
 * renderer for the same sprite size.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The point where a ray from the centre at `degrees` (0 = up, clockwise) leaves the unit square.
Vec2 SquareEdge(float degrees) {
  const float r = degrees * kDegToRad;
  const float dx = std::sin(r), dy = std::cos(r);
  // Scales the direction until its larger component is 0.5. At 45 degrees both are about 0.707, so
  // t is about 0.707 and the point is (1, 1). Sine and cosine are never both zero, so the division
  // holds.
  const float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
  return {0.5f + dx * t, 0.5f + dy * t};
}

float OriginAngle(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Bottom:
      return 180;
    case FillOrigin::Right:
      return 90;
    case FillOrigin::Top:
      return 0;
    case FillOrigin::Left:
      return 270;
  }
  return 0;
}

std::vector<Vec2> RadialFan(float amount, FillOrigin origin, bool clockwise) {
  const float start = OriginAngle(origin), sweep = 360.f * amount * (clockwise ? 1.f : -1.f);
  std::vector<Vec2> fan{{0.5f, 0.5f}, SquareEdge(start)};
  // Square corners lie at 45, 135, 225 and 315 degrees; add those the sweep passes.
  const float step = clockwise ? 90.f : -90.f;
  // Finds the first corner strictly past the start. From 180, clockwise gives floor(2.5) = 2, so
  // 225; counter-clockwise gives ceil(0.5) = 1, so 135.
  float corner = clockwise ? std::floor((start - 45.f) / 90.f + 1.f) * 90.f + 45.f
                           : std::ceil((start - 45.f) / 90.f - 1.f) * 90.f + 45.f;
  // The strict comparison leaves out a corner that coincides with the end, which is added below.
  // Half a turn clockwise from the bottom passes 225 and 315 and ends at 360.
  for (; clockwise ? corner < start + sweep : corner > start + sweep; corner += step)
    fan.push_back(SquareEdge(corner));
  fan.push_back(SquareEdge(start + sweep));
  return fan;
}

}  // namespace

void Image::SetNativeSize() {
  if (auto* rt = rectTransform(); rt && sprite) rt->SetSizeDelta(sprite->unitSize());
}

std::vector<Vec2> Image::FillPolygon() const {
  const float amount = type == ImageType::Filled ? std::clamp(fillAmount, 0.f, 1.f) : 1.f;
  if (amount <= 0) return {};
  // A full fill of any method becomes the plain quad, so the methods below only see amounts
  // strictly between 0 and 1.
  if (type == ImageType::Simple || amount >= 1) return {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  switch (fillMethod) {
    case FillMethod::Horizontal: {
      const bool fromRight = fillOrigin == FillOrigin::Right;
      // An amount of 0.25 from the right spans x from 0.75 to 1; any origin other than Right fills
      // from the left.
      const float a = fromRight ? 1 - amount : 0, b = fromRight ? 1 : amount;
      return {{a, 1}, {b, 1}, {b, 0}, {a, 0}};
    }
    case FillMethod::Vertical: {
      const bool fromTop = fillOrigin == FillOrigin::Top;
      const float a = fromTop ? 1 - amount : 0, b = fromTop ? 1 : amount;
      return {{0, b}, {1, b}, {1, a}, {0, a}};
    }
    case FillMethod::Radial360:
      return RadialFan(amount, fillOrigin, fillClockwise);
  }
  return {};
}

void Image::DrawGraphic(DrawContext& context, const Canvas& canvas) {
  const RectTransform* rt = rectTransform();
  if (!rt || color.a <= 0) return;
  const std::vector<Vec2> shape = FillPolygon();
  if (shape.size() < 3) return;
  const Rect r = rt->rect();
  std::vector<Vertex> vertices;
  vertices.reserve(shape.size());
  // Texture coordinates follow the normalised point with v flipped, so a partial fill crops the
  // sprite instead of squeezing it.
  for (Vec2 n : shape)
    vertices.push_back(
        {LocalToPixel({r.x + n.x * r.width, r.y + n.y * r.height}, context, canvas), color, {n.x, 1 - n.y}});
  std::vector<int> indices;
  // Each triangle shares point 0, which is the centre for a radial fill; five points give three
  // triangles.
  for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i)
    indices.insert(indices.end(), {0, i, i + 1});
  // The size passed is that of the whole rectangle, not the filled part, so it stays the same
  // while fillAmount changes.
  context.renderer.DrawTriangles(sprite.get(), DrawnSize(r, context, canvas), vertices.data(),
                                 static_cast<int>(vertices.size()), indices.data(),
                                 static_cast<int>(indices.size()));
}

void Image::PrepareGraphic(DrawContext& context, const Canvas& canvas) {
  if (const RectTransform* rt = rectTransform(); rt && sprite)
    context.renderer.Prepare(*sprite, DrawnSize(rt->rect(), context, canvas));
}

Vec2 Image::DrawnSize(const Rect& r, const DrawContext& context, const Canvas& canvas) const {
  const float ppu = PixelsPerLocalUnit(context, canvas);
  return {r.width * ppu, r.height * ppu};
}

}  // namespace engine
