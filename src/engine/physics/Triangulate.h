#pragma once
// Outline geometry for polygon colliders.
#include <array>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine::geometry {

using Triangle = std::array<Vec2, 3>;

// Twice the signed area; positive for counter-clockwise outlines.
float SignedArea2(std::span<const Vec2> outline);
bool IsConvex(std::span<const Vec2> outline);
// Ear clipping of a simple outline (either winding); triangles come out counter-clockwise.
// Degenerate outlines give fewer triangles, never a crash.
std::vector<Triangle> Triangulate(std::vector<Vec2> outline);

}  // namespace engine::geometry
