#pragma once
// Outline geometry for polygon colliders.
#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace engine::geometry {

using Triangle = std::array<Vec2, 3>;

// Twice the signed area; positive for counter-clockwise outlines.
float SignedArea2(const std::vector<Vec2>& outline);
bool IsConvex(const std::vector<Vec2>& outline);
// Ear clipping of a simple outline (either winding); triangles come out counter-clockwise.
// Degenerate outlines give fewer triangles, never a crash.
std::vector<Triangle> Triangulate(std::vector<Vec2> outline);

}  // namespace engine::geometry
