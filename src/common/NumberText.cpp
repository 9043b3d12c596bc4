/*
 * Converts with std::to_chars and std::from_chars, which ignore the locale. Parsing trims the
 * text, checks it against the JSON grammar and only then converts; a failure at any step gives
 * nullopt.
 */
#include "common/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {
std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const size_t first = text.find_first_not_of(kSpace);
  // Blank text becomes an empty view, which IsJsonNumber rejects because it finds no digit.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// JSON's number grammar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)? ; from_chars alone would
// also take "inf", "nan", "1." and ".5".
bool IsJsonNumber(std::string_view s) {
  size_t i = 0;
  auto digits = [&] {
    const size_t start = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    return i > start;
  };
  if (i < s.size() && s[i] == '-') ++i;
  // A leading zero stands alone: for "012" the scan stops at index 1 and the length test at the
  // end fails.
  if (i < s.size() && s[i] == '0')
    ++i;
  else if (!digits())
    return false;
  if (i < s.size() && s[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (!digits()) return false;
  }
  return i == s.size();
}

template <class T>
std::optional<T> Parse(std::string_view text) {
  text = Trim(text);
  if (!IsJsonNumber(text)) return std::nullopt;
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Text with valid grammar can still be out of range, such as "3000000000" for int32_t or "1e999"
  // for double.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>)
    if (!std::isfinite(value)) return std::nullopt;
  return value;
}
}  // namespace

std::string DoubleText(double value) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
  std::string text(buf, r.ptr);
  std::replace(text.begin(), text.end(), 'e', 'E');
  return text;
}

// Without a precision, to_chars writes the shortest text that reads back as the same float. So
// 0.1f becomes "0.1", which is then read as a double.
double FloatAsDecimal(float value) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  double out = value;
  std::from_chars(buf, r.ptr, out);
  return out;
}

std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

std::optional<int32_t> ParseInt32(std::string_view text) {
  const std::string_view t = Trim(text);
  // "2.0" and "1e3" are refused too, although their values are whole.
  if (t.find_first_of(".eE") != std::string_view::npos) return std::nullopt;
  return Parse<int32_t>(t);
}
