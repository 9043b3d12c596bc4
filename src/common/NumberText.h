#pragma once
// Numbers to text and back in the form JSON writes them ("10.5", "-3", "1.5e+06"), whatever the
// C or C++ locale says: a comma-decimal locale neither reads "10.5" as 105 nor writes "10,5".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The general form of a double with up to 15 significant digits, no trailing zeros ("10",
// "0.1", "1.5E+20").
std::string DoubleText(double value);
// The decimal a float was set to, as a double: 0.1f gives 0.1, not 0.100000001490116.
double FloatAsDecimal(float value);

// The whole text (spaces around it allowed) as a finite number; nullopt otherwise, also for a
// value outside the type's range.
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
// A whole number without a fraction or exponent.
std::optional<int32_t> ParseInt32(std::string_view text);
