#pragma once
// Cash amounts. The balance is kept in whole cents: every change is rounded to the nearest cent,
// so that 520 coin-brick hits of 0.05 make exactly 26 and counters, thresholds and cash cards agree
// with what the player sees. A float holds every cent exactly enough up to about 160,000.
#include <cmath>
#include <cstdint>

class Money {
 public:
  static int64_t ToCents(double amount) { return std::llround(amount * 100); }
  static float FromCents(int64_t cents) { return static_cast<float>(static_cast<double>(cents) / 100); }
  // The whole-cent float nearest to `amount`.
  static float RoundToCents(double amount) { return FromCents(ToCents(amount)); }
};
