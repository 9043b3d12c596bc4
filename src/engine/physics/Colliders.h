#pragma once
// The collider shapes. Sizes are in the object's local board units.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return mRadius; }
  void SetRadius(float radius);

 private:
  void BuildShape(ShapeBuilder& builder) const override;
  float mRadius = 50;
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size() const { return mSize; }
  void SetSize(Vec2 size);

 private:
  void BuildShape(ShapeBuilder& builder) const override;
  Vec2 mSize{100, 100};
};

// A collider shaped by a list of points (polygon or edges); changing them rebuilds the shape.
class PointListCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& points() const { return mPoints; }
  void SetPoints(std::vector<Vec2> points);

 protected:
  std::vector<Vec2> mPoints;
};

// A closed outline; concave outlines and outlines of more than eight points are split into
// triangles.
class PolygonCollider2D : public PointListCollider2D {
 private:
  void BuildShape(ShapeBuilder& builder) const override;
};

// An open line of segments, solid from both sides.
class EdgeCollider2D : public PointListCollider2D {
 private:
  void BuildShape(ShapeBuilder& builder) const override;
};

}  // namespace engine
