#include "common/ShortNumber.h"

#include <cmath>
#include <cstdio>

namespace {
// Up to three significant digits, without trailing zeros.
std::string ThreeDigits(double x) {
  char buf[32];
  const double a = std::fabs(x);
  std::snprintf(buf, sizeof buf, a < 10 ? "%.2f" : a < 100 ? "%.1f" : "%.0f", x);
  std::string s = buf;
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  return s;
}
}  // namespace

std::string ShortNumberText(double value) {
  static constexpr const char* kUnits[] = {"", "K", "M", "B", "T"};
  double x = value;
  int unit = 0;
  // Divide while the rounded figure would reach 1000 (999.96 is 1K, not 1000).
  while (unit < 4 && std::fabs(x) >= 999.5) {
    x /= 1000;
    ++unit;
  }
  if (std::fabs(x) >= 999.5 || !std::isfinite(x)) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1e", value);  // 3.4e+38
    std::string s = buf;
    if (auto plus = s.find("e+"); plus != std::string::npos) s.erase(plus + 1, 1);
    return s;
  }
  return ThreeDigits(x) + kUnits[unit];
}
