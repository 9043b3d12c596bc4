#pragma once
// The general numeric form of a float: shortest text with up to 7 significant digits and no
// trailing zeros (0.05, 0.15, 5, 1000.5).
#include <cstdio>
#include <string>

inline std::string FloatText(float value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
  return buf;
}
