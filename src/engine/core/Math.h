/*
 * Plain float vectors and colours with componentwise arithmetic, and free functions that blend
 * between two values or step from one towards another.
 */
#pragma once
// Small value types shared by the engine and the game.
#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Implicit, so a Vec2 can be passed where a Vec3 is expected; z becomes 0.
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
  static constexpr Vec3 One() { return {1, 1, 1}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

// t is not clamped: 0 gives a, 1.5 goes past b by half the distance between them.
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

// `current` moved towards `target` along the straight line by at most maxDistance; exactly
// `target` once it is that close.
inline Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance) {
  const float distance = (target - current).Length();
  // The zero test keeps the division below from 0 / 0. A negative maxDistance never counts as
  // close enough, so it moves current away from target.
  if (distance == 0 || (maxDistance >= 0 && distance <= maxDistance)) return target;
  // From (0, 0) to (3, 4) with maxDistance 2, the distance is 5 and the factor 0.4, which gives
  // (1.2, 1.6).
  return current + (target - current) * (maxDistance / distance);
}
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  // Alpha is summed too and nothing is capped at 1: White() + Black() has alpha 2.
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // From 0xRRGGBB.
  static constexpr Color Hex(unsigned rgb, float alpha = 1) {
    // 0xff8000 gives r = 255/255 = 1, g = 128/255, about 0.5, and b = 0; bits above the lower 24
    // are ignored.
    return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
  }
};

inline Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

constexpr float kDegToRad = 3.14159265358979f / 180.f;

}  // namespace engine
