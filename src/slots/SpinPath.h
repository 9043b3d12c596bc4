#pragma once
// The surface spin's path: a Catmull-Rom curve through the path points, with mirrored end points
// (or wrapped ones for a closed path), and the samples the button travels along.
#include <vector>

#include "engine/core/Math.h"

namespace SpinPath {

// The points with one control point added before and after (m + 2 for m points; empty below 2).
std::vector<engine::Vec3> PathControlPointGenerator(const std::vector<engine::Vec3>& path);
// The curve through pts at t in [0, 1]; pts holds at least 4 points.
engine::Vec3 Interp(const std::vector<engine::Vec3>& pts, float t);
// The line's positions for `pointCount` path points and `smoothSens` samples per point: samples
// 1/count ... count/count of the curve, then a short step back to (count - 1)/count. Empty when
// the controls hold fewer than 4 points or smoothSens is 0 or less.
std::vector<engine::Vec3> LinePositions(const std::vector<engine::Vec3>& controls, int pointCount,
                                        int smoothSens);

}  // namespace SpinPath
