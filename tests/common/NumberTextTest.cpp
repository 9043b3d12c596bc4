/*
 * Checks how numbers are read from text and written back, using tables of inputs and exact
 * expected results. The locale-sensitive checks sit in one helper, which the last test runs twice:
 * first as the process starts, then with a comma-decimal locale installed. Between the two runs
 * that test proves the comma locale really is active. The table for seven-digit float text is a
 * test of its own.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <sstream>
#include <string>

#include "common/FloatText.h"
#include "common/GameTool.h"
#include "common/NumberText.h"
#include "player/HudCoinController.h"
#include "support/CommaLocale.h"

namespace {

// Every case holds in the C locale and under a comma-decimal one.
void ExpectJsonNumberForms() {
  struct DoubleCase {
    const char* text;
    std::optional<double> value;
  };
  // The accepted grammar is JSON's, with surrounding blanks allowed: a leading plus, leading
  // zeros, a bare point, hex and inf or nan all give nullopt. 1e999 overflows double and is
  // refused too, not turned into infinity.
  const DoubleCase doubles[] = {
      {"10.5", 10.5},          {" 7 ", 7},
      {"-0.25", -0.25},        {"1.5e6", 1500000},
      {"1E-2", 0.01},          {"0", 0},
      {"10,5", std::nullopt},  {"1.", std::nullopt},
      {".5", std::nullopt},    {"+1", std::nullopt},
      {"007", std::nullopt},   {"inf", std::nullopt},
      {"nan", std::nullopt},   {"0x10", std::nullopt},
      {"", std::nullopt},      {"10abc", std::nullopt},
      {"1e999", std::nullopt},
  };
  for (const DoubleCase& c : doubles) EXPECT_EQ(ParseDouble(c.text), c.value) << '"' << c.text << '"';
  EXPECT_EQ(ParseFloat("10.5"), 10.5f);
  EXPECT_EQ(ParseFloat("1e39"), std::nullopt);  // beyond float

  struct IntCase {
    const char* text;
    std::optional<int32_t> value;
  };
  // 2147483648 is one past the int32 maximum, so it is refused and not wrapped. 1.0 and 1e2 are
  // refused for their form, although their values are whole.
  const IntCase ints[] = {
      {"1", 1},
      {"-12", -12},
      {"2147483647", 2147483647},
      {"2147483648", std::nullopt},
      {"1.0", std::nullopt},
      {"1e2", std::nullopt},
      {"one", std::nullopt},
  };
  for (const IntCase& c : ints) EXPECT_EQ(ParseInt32(c.text), c.value) << '"' << c.text << '"';

  EXPECT_EQ(DoubleText(10.5), "10.5");
  EXPECT_EQ(DoubleText(500000), "500000");
  EXPECT_EQ(DoubleText(1e20), "1E+20");
  EXPECT_EQ(FloatText(1000.5f), "1000.5");
  // A plain cast of 0.1f to double gives about 0.100000001, so this exact comparison holds only if
  // the conversion goes through the short decimal form.
  EXPECT_EQ(FloatAsDecimal(0.1f), 0.1);
  EXPECT_EQ(GameTool::SimplifyNumber(2500000.0), "2.5M");
  EXPECT_EQ(GameTool::SimplifyNumber(157.45f), "157.45");
  EXPECT_EQ(HudCoinController::CoinText(12.35f), "12.35");
}

TEST(NumberTextTest, FloatTextIsTheShortestOfSevenDigitsRoundedHalfToEven) {
  struct Case {
    float value;
    const char* text;
  };
  // The choice of exponent form follows the rounded value: 9.9999997e-5 rounds up to 0.0001 and
  // stays plain, while 9.99e-5 does not. At the top, 9999999 is still plain and 1e7 is not.
  const Case cases[] = {
      {0, "0"},
      {-0.0f, "-0"},
      {7, "7"},
      {9999999, "9999999"},
      {-5, "-5"},
      {0.05f, "0.05"},
      {-0.25f, "-0.25"},
      {123.456789f, "123.4568"},
      {1000000.5f, "1000000"},  // a tie goes to the even digit
      {1000001.5f, "1000002"},
      {0.99999997f, "0.9999999"},
      {9.9999999f, "10"},  // rounding carries into the next power of ten
      {0.000123456f, "0.000123456"},
      {9.9999997e-5f, "0.0001"},  // below 10^-4 until it is rounded
      {9.99e-5f, "9.99e-05"},
      {1e7f, "1e+07"},
      {12345678, "1.234568e+07"},
  };
  for (const Case& c : cases) EXPECT_EQ(FloatText(c.value), c.text) << c.value;
}

TEST(NumberTextTest, ReadsAndWritesNumbersAsJsonDoesInEveryLocale) {
  {
    SCOPED_TRACE("C locale");
    ExpectJsonNumberForms();
  }
  testsupport::CommaLocale comma;
  ASSERT_EQ(comma.error(), "");
  char printed[16];
  std::snprintf(printed, sizeof printed, "%.1f", 10.5);
  // Without this stop, a locale that failed to take effect would let the second run pass as a mere
  // repeat of the first.
  ASSERT_STREQ(printed, "10,5") << "the comma locale is not in force";
  // A new stream picks up the global C++ locale when it is constructed, while snprintf uses the C
  // locale, so both need their own check.
  std::ostringstream streamed;
  streamed << 10.5;
  ASSERT_EQ(streamed.str(), "10,5");
  SCOPED_TRACE("comma-decimal locale");
  ExpectJsonNumberForms();
}

}  // namespace
