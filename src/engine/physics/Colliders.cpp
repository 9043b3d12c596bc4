/*
 * Turns each collider's size or points into shapes for ShapeBuilder, with the offset already
 * added. The setters only store the value and mark the shape dirty; BuildShape reads it later,
 * when the fixtures are rebuilt.
 */
#include "engine/physics/Colliders.h"

#include "engine/physics/BodyLink.h"

namespace engine {
namespace {
std::vector<Vec2> Shifted(const std::vector<Vec2>& points, Vec2 by) {
  std::vector<Vec2> out;
  out.reserve(points.size());
  for (Vec2 p : points) out.push_back(p + by);
  return out;
}
}  // namespace

void CircleCollider2D::SetRadius(float radius) {
  mRadius = radius;
  MarkShapeDirty();
}
void CircleCollider2D::BuildShape(ShapeBuilder& builder) const { builder.AddCircle(offset(), mRadius); }

void BoxCollider2D::SetSize(Vec2 size) {
  mSize = size;
  MarkShapeDirty();
}
void BoxCollider2D::BuildShape(ShapeBuilder& builder) const {
  // Half extents: size {100, 100} with offset {10, 0} gives corners from {-40, -50} to {60, 50},
  // counter-clockwise from the lower left.
  const Vec2 h = mSize * 0.5f, o = offset();
  const Vec2 corners[] = {o + Vec2{-h.x, -h.y}, o + Vec2{h.x, -h.y}, o + Vec2{h.x, h.y}, o + Vec2{-h.x, h.y}};
  builder.AddPolygon(corners);
}

void PointListCollider2D::SetPoints(std::vector<Vec2> points) {
  mPoints = std::move(points);
  MarkShapeDirty();
}

void PolygonCollider2D::BuildShape(ShapeBuilder& builder) const {
  builder.AddPolygon(Shifted(mPoints, offset()));
}

void EdgeCollider2D::BuildShape(ShapeBuilder& builder) const { builder.AddEdges(Shifted(mPoints, offset())); }

}  // namespace engine
