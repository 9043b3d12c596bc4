/*
 * Draws every number from one Mersenne Twister, seeded from random_device on first use unless Seed
 * restarts it.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine::Random {
namespace {
std::mt19937& Generator() {
  static std::mt19937 gen{std::random_device{}()};
  return gen;
}
}  // namespace

void Seed(uint32_t seed) { Generator().seed(seed); }

int Range(int min, int max) {
  if (max <= min) return min;
  // 64-bit arithmetic: max - 1 - min can exceed int's range.
  std::uniform_int_distribution<long long> d(min, static_cast<long long>(max) - 1);
  return static_cast<int>(d(Generator()));
}

float Range(float min, float max) {
  // Negated so that a NaN bound also returns min.
  if (!(max > min)) return min;
  std::uniform_real_distribution<float> d(min, max);
  float v = d(Generator());
  // Rounding can yield max itself, which the half-open range excludes.
  return v < max ? v : min;
}

float Value() { return Range(0.f, 1.f); }

}  // namespace engine::Random
