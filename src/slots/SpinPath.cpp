/*
 * Builds a smooth Catmull-Rom curve through a list of points. PathControlPointGenerator adds the
 * extra point that the curve needs at each end, and Interp and LinePositions expect that padded
 * list.
 */
#include "slots/SpinPath.h"

#include <algorithm>
#include <cmath>

namespace SpinPath {
using engine::Vec3;

namespace {
float SqrDistance(Vec3 a, Vec3 b) {
  const Vec3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z;
}
}  // namespace

std::vector<Vec3> PathControlPointGenerator(const std::vector<Vec3>& path) {
  const size_t m = path.size();
  if (m < 2) return {};
  std::vector<Vec3> c(m + 2);
  std::copy(path.begin(), path.end(), c.begin() + 1);
  // A path whose ends meet borrows neighbours from across the join, so the curve closes smoothly.
  // An open path mirrors its end segments: x values 0, 10 become -10, 0, 10, 20.
  if (SqrDistance(c[1], c[m]) < 1e-10f) {
    c[0] = c[m - 1];
    c[m + 1] = c[2];
  } else {
    c[0] = c[1] + (c[1] - c[2]);
    c[m + 1] = c[m] + (c[m] - c[m - 1]);
  }
  return c;
}

Vec3 Interp(const std::vector<Vec3>& pts, float t) {
  const int s = static_cast<int>(pts.size()) - 3;
  // Capping i lets t = 1 end the last segment: with 5 controls s is 2, so t = 1 gives i = 1 and u
  // = 1. Needs at least 4 points and t not below 0.
  const int i = std::min(static_cast<int>(std::floor(t * static_cast<float>(s))), s - 1);
  const float u = t * static_cast<float>(s) - static_cast<float>(i);
  const Vec3 a = pts[i], b = pts[i + 1], c = pts[i + 2], d = pts[i + 3];
  const auto axis = [u](float a, float b, float c, float d) {
    return 0.5f * ((-a + 3 * b - 3 * c + d) * (u * u * u) + (2 * a - 5 * b + 4 * c - d) * (u * u) +
                   (c - a) * u + 2 * b);
  };
  return {axis(a.x, b.x, c.x, d.x), axis(a.y, b.y, c.y, d.y), axis(a.z, b.z, c.z, d.z)};
}

std::vector<Vec3> LinePositions(const std::vector<Vec3>& controls, int pointCount, int smoothSens) {
  if (controls.size() < 4 || smoothSens <= 0 || pointCount < 2) return {};
  const int count = smoothSens * pointCount;
  std::vector<Vec3> line(static_cast<size_t>(count) + 1);
  Vec3 previous = Interp(controls, 0);
  for (int k = 1; k <= count; ++k) {
    const Vec3 p = Interp(controls, static_cast<float>(k) / static_cast<float>(count));
    line[k - 1] = p;
    line[k] = previous;
    previous = p;
  }
  return line;
}

}  // namespace SpinPath
