#pragma once
// The general numeric form of a float: shortest text with up to 7 significant digits and no
// trailing zeros (0.05, 0.15, 5, 1000.5), with a decimal point under every locale.
#include <charconv>
#include <cmath>
#include <string>

inline std::string FloatText(float value) {
  // A whole number below 10^7 is its digits in that form too, and most amounts are whole.
  if (std::fabs(value) < 1e7f && value == std::trunc(value) && !std::signbit(value))
    return std::to_string(static_cast<long>(value));
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
  return std::string(buf, r.ptr);
}
