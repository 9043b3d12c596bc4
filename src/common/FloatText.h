#pragma once
// The general numeric form of a float: shortest text with up to 7 significant digits and no
// trailing zeros (0.05, 0.15, 5, 1000.5), with a decimal point under every locale.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

// Writes FloatText(value) at `out`, which has room for kFloatTextMax characters; returns its end.
inline constexpr int kFloatTextMax = 32;
inline char* WriteFloatText(char* out, float value) {
  const float magnitude = std::fabs(value);
  // A whole number below 10^7 is its digits in that form too, and most amounts are whole.
  if (magnitude < 1e7f && value == std::trunc(value) && !std::signbit(value)) {
    auto whole = static_cast<uint32_t>(value);
    char* end = out + 1;
    for (uint32_t rest = whole; rest >= 10; rest /= 10) ++end;
    for (char* digit = end; digit != out; whole /= 10) *--digit = static_cast<char>('0' + whole % 10);
    return end;
  }
  // From 10^-4 up the form is fixed-point: seven digits d1..d7 = the value times 10^(6 - e)
  // rounded half to even, where 10^e <= value < 10^(e + 1) after rounding. The product is exact
  // in a double (a float's 24 bits times 5^(6 - e) < 2^24), so the rounding is the decimal one.
  if (magnitude >= 1e-4f && magnitude < 1e7f) {
    static constexpr double kPow10[] = {1, 10, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
    static constexpr double kNextPow10[] = {1e-3, 1e-2, 1e-1, 1, 10, 1e2, 1e3, 1e4, 1e5, 1e6};
    const double m = magnitude;
    int e = -4;
    while (e < 6 && m >= kNextPow10[e + 4]) ++e;  // a guess (10^-3 and so on are not exact)
    double n = std::nearbyint(m * kPow10[6 - e]);
    if (n < 1e6 && e > -4) n = std::nearbyint(m * kPow10[6 - --e]);
    if (n >= 1e7 && e < 6) n = std::nearbyint(m * kPow10[6 - ++e]);
    if (n >= 1e6 && n < 1e7) {
      char digits[7];
      auto d = static_cast<uint32_t>(n);
      for (int i = 6; i >= 0; --i, d /= 10) digits[i] = static_cast<char>('0' + d % 10);
      int last = 6;  // the last digit written: trailing zeros of the fraction go
      while (last > e && last > 0 && digits[last] == '0') --last;
      if (std::signbit(value)) *out++ = '-';
      if (e < 0) {
        *out++ = '0';
        *out++ = '.';
        for (int z = -1; z > e; --z) *out++ = '0';
      }
      for (int i = 0; i <= last; ++i) {
        if (i == e + 1 && e >= 0) *out++ = '.';
        *out++ = digits[i];
      }
      return out;
    }
  }
  return std::to_chars(out, out + kFloatTextMax, value, std::chars_format::general, 7).ptr;
}

inline std::string FloatText(float value) {
  char text[kFloatTextMax];
  return std::string(text, WriteFloatText(text, value));
}
