#pragma once
// The engine's shared uniform generator. Ranges are half-open: Range(1, 101) gives 1..100.
#include <cstdint>

namespace engine::Random {

void Seed(uint32_t seed);
// min <= result < max; returns min when the range is empty.
int Range(int min, int max);
// min <= result < max for floats.
float Range(float min, float max);
// 0 <= result < 1.
float Value();

}  // namespace engine::Random
