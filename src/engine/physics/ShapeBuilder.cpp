/*
 * Turns circles, outlines and runs of edges into Box2D fixtures on one body. Points are placed in
 * metres first, then each shape goes to Create, which collects the new fixture in mOut. A convex
 * outline of at most b2_maxPolygonVertices corners becomes one polygon through AddConvex; other
 * outlines are cut into triangles first. AddConvex keeps a few finished hulls per thread, so a
 * repeated polygon skips both the checks and the hull work.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/physics/BodyLink.h"
#include "engine/physics/Triangulate.h"

namespace engine {
namespace {
// Box2D welds points closer than this; smaller shapes cannot be built.
constexpr float kMinSpan = b2_linearSlop;

float Area2(const b2Vec2* p, int n) {
  float sum = 0;
  for (int i = 0; i < n; ++i) sum += b2Cross(p[i], p[(i + 1) % n]);
  return sum;
}

// Polygons as b2PolygonShape::Set made them, by their points: the hull is worked out once for
// the many bricks of one size.
struct MadePolygon {
  int count = 0;
  b2Vec2 points[b2_maxPolygonVertices];
  b2PolygonShape shape;
};
// A ring of four slots: the fifth different polygon overwrites the first. Each thread has its own
// ring, so no lock is needed.
constexpr size_t kMadeKept = 4;
thread_local MadePolygon gMade[kMadeKept];
thread_local size_t gMadeNext = 0;

// Compares raw bytes, so the same corners listed from another start do not match. Unused slots
// have count 0, which the counts of three or more passed here never equal.
const b2PolygonShape* MadeBefore(const b2Vec2* points, int count) {
  for (const MadePolygon& m : gMade)
    if (m.count == count && std::memcmp(m.points, points, sizeof(b2Vec2) * static_cast<size_t>(count)) == 0)
      return &m.shape;
  return nullptr;
}
}  // namespace

void ShapeBuilder::Create(const b2Shape& shape) {
  // A copy, so mDef never keeps a pointer to a shape that is gone. CreateFixture clones the shape,
  // so a local or a ring slot will do.
  b2FixtureDef def = mDef;
  def.shape = &shape;
  mOut.push_back(mBody.CreateFixture(&def));
}

void ShapeBuilder::AddCircle(Vec2 center, float radius) {
  // A circle cannot become an ellipse, so the larger axis wins: scale (-2, 1) doubles the radius.
  const float r = radius * std::max(std::abs(mScale.x), std::abs(mScale.y)) / kUnits;
  // Written as a negation so that a NaN radius is refused too.
  if (!(r > 0)) return;
  b2CircleShape circle;
  circle.m_p = Place(center);
  circle.m_radius = r;
  Create(circle);
}

void ShapeBuilder::AddConvex(const b2Vec2* points, int count) {
  if (const b2PolygonShape* made = MadeBefore(points, count)) return Create(*made);
  for (int i = 0; i < count; ++i)
    for (int j = i + 1; j < count; ++j)
      if (b2Distance(points[i], points[j]) < kMinSpan) {
        Log::Warn("physics: polygon too small to collide, skipped");
        return;
      }
  // Area2 is twice the area and negative for clockwise points, hence the abs.
  if (std::abs(Area2(points, count)) < kMinSpan * kMinSpan) {
    Log::Warn("physics: flat polygon skipped");
    return;
  }
  MadePolygon& made = gMade[gMadeNext++ % kMadeKept];
  made.count = count;
  std::copy(points, points + count, made.points);
  made.shape.Set(points, count);
  Create(made.shape);
}

void ShapeBuilder::AddPolygon(std::span<const Vec2> outline) {
  if (outline.size() < 3) return;
  if (outline.size() <= b2_maxPolygonVertices) {
    Vec2 placed[b2_maxPolygonVertices];
    for (size_t i = 0; i < outline.size(); ++i) placed[i] = ToVec2(Place(outline[i]));  // metres
    if (geometry::IsConvex({placed, outline.size()})) {
      b2Vec2 pts[b2_maxPolygonVertices];
      for (size_t i = 0; i < outline.size(); ++i) pts[i] = {placed[i].x, placed[i].y};
      return AddConvex(pts, static_cast<int>(outline.size()));
    }
  }
  // Reached by concave outlines and by those with too many corners for one polygon, convex or not.
  std::vector<Vec2> placed;
  placed.reserve(outline.size());
  for (Vec2 p : outline) placed.push_back(ToVec2(Place(p)));
  for (const auto& t : geometry::Triangulate(std::move(placed))) {
    const b2Vec2 pts[3] = {{t[0].x, t[0].y}, {t[1].x, t[1].y}, {t[2].x, t[2].y}};
    AddConvex(pts, 3);
  }
}

void ShapeBuilder::AddEdges(const std::vector<Vec2>& points) {
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const b2Vec2 a = Place(points[i]), b = Place(points[i + 1]);
    // The next edge still starts at points[i + 1], so a skipped edge leaves a gap shorter than
    // kMinSpan.
    if (b2Distance(a, b) < kMinSpan) continue;
    b2EdgeShape edge;
    edge.SetTwoSided(a, b);
    Create(edge);
  }
}

}  // namespace engine
