/*
 * Tests how typed answers become numbers. toWhole takes an optional sign, surrounding whitespace
 * and digits with single underscores between them, however long; it prints without the plus sign,
 * underscores or leading zeros, and hands out an int64 only when the value fits. Whole answers
 * compare exactly with whole or real limits. toReal also takes a decimal point, exponents and the
 * words inf, infinity and nan. It overflows to infinity and underflows to zero, keeping the sign.
 */
#include "numbers/answers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quillon {
namespace {

struct WholeCase {
  const char* answer;
  std::optional<const char*> value;  // printed form of the converted value
};

// Leading zeros, a sign on zero and more digits than 64 bits hold are all accepted, so "-0" prints
// as "0" and the 26-digit answer keeps every digit.
TEST(ToWholeTest, AcceptsSignedDigitsWithSingleUnderscores) {
  const WholeCase cases[] = {
      {"7", "7"},
      {"+7", "7"},
      {" 7 ", "7"},
      {"\t7\r", "7"},
      {"007", "7"},
      {"0_7", "7"},
      {"-0", "0"},
      {"-12", "-12"},
      {"1_000", "1000"},
      {"00000", "0"},
      {"99999999999999999999999999", "99999999999999999999999999"},
      {"-1_000_000_000_000_000_000_000", "-1000000000000000000000"},
  };
  for (const auto& c : cases) {
    const auto converted = toWhole(c.answer);
    ASSERT_TRUE(converted.has_value()) << c.answer;
    EXPECT_EQ(converted->text(), *c.value) << c.answer;
  }
}

// Refused forms include digits from other scripts, an underscore at either end or doubled, a sign
// with no digits or split from them by a space, and any prefix or separator.
TEST(ToWholeTest, RefusesEverythingElse) {
  const char* refused[] = {"",    "   ",   "7.0",  "1e3",  "0x10", "1 2",   "+ 3",     "++3", "+-3",
                           "_1",  "1_",    "1__0", "-",    "+",    "seven", "٣",       "３",  "7a",
                           "inf", "1,000", "--1",  "1_ 0", "0b1",  "1.",    "\x01\x31"};
  for (const char* answer : refused) EXPECT_FALSE(toWhole(answer).has_value()) << answer;
}

// The int64 range ends at 9223372036854775807; one past it still converts, but value() is then
// empty.
TEST(ToWholeTest, ValueFitsOnlyWithin64Bits) {
  EXPECT_EQ(toWhole("9223372036854775807")->value(), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(toWhole("-9223372036854775808")->value(), std::numeric_limits<std::int64_t>::min());
  EXPECT_FALSE(toWhole("9223372036854775808")->value().has_value());
}

TEST(WholeAnswerTest, ComparesExactlyWithLimitsOfAnyKindAndSize) {
  using O = std::partial_ordering;
  struct Case {
    const char* answer;
    Number limit;
    O expected;
  };
  // The double 1e20 is exactly 10^20, so the twenty nines compare one less and 10^20+1 one more.
  // Going through a double would have made all three equal.
  const Case cases[] = {
      {"8", 8, O::equivalent},
      {"8", 8.0, O::equivalent},
      {"3", 2.9, O::greater},
      {"99999999999999999999", 8, O::greater},
      {"-99999999999999999999", 0, O::less},
      {"99999999999999999999", 1e20, O::less},
      {"100000000000000000000", 1e20, O::equivalent},
      {"100000000000000000001", 1e20, O::greater},
      {"-100000000000000000000", -1e20, O::equivalent},
      {"99999999999999999999", std::numeric_limits<double>::infinity(), O::less},
      {"99999999999999999999", std::nan(""), O::unordered},
  };
  for (const auto& c : cases)
    EXPECT_EQ(toWhole(c.answer)->compare(c.limit), c.expected)
        << c.answer << " " << toText(c.limit);
}

struct RealCase {
  const char* answer;
  double value;
};

// Underscores may sit between digits in the integer part, the fraction and the exponent. The words
// ignore case, and 1e999 and 1e-400 fall beyond the double range.
TEST(ToRealTest, AcceptsDecimalsExponentsAndWords) {
  const double inf = std::numeric_limits<double>::infinity();
  const RealCase cases[] = {
      {"5", 5.0},
      {"13", 13.0},
      {"5.", 5.0},
      {".5", 0.5},
      {"2.25", 2.25},
      {"-2.25", -2.25},
      {"+2.25", 2.25},
      {" 12 ", 12.0},
      {"2.5e0", 2.5},
      {"1E-3", 0.001},
      {"1e+3", 1000.0},
      {"1_0.5", 10.5},
      {"1.2_5", 1.25},
      {"1e1_0", 1e10},
      {"inf", inf},
      {"-inf", -inf},
      {"Infinity", inf},
      {"+INFINITY", inf},
      {"1e999", inf},
      {"-1e999", -inf},
      {"1e-400", 0.0},
      {"2.9", 2.9},
      {"3.0001", 3.0001},
      {"0.1e1", 1.0},
      {"1e20", 1e20},
      {"007.5", 7.5},
      // Exponents at and beyond the ends of a 64-bit whole number.
      {"1e9223372036854775807", inf},
      {"0.001e-9223372036854775807", 0.0},
      {"1e99999999999999999999", inf},
      {"0.0e99999999999999999999", 0.0},
      {"1e-99999999999999999999", 0.0},
  };
  // Exact equality means each converted value must be the nearest double to its text, as for 2.9
  // and 0.001.
  for (const auto& c : cases) {
    const auto converted = toReal(c.answer);
    ASSERT_TRUE(converted.has_value()) << c.answer;
    EXPECT_EQ(*converted, c.value) << c.answer;
  }
}

// The sign survives both a written -0.0 and a negative value that underflows to zero.
TEST(ToRealTest, KeepsTheSignOfZeroAndNan) {
  EXPECT_TRUE(std::signbit(*toReal("-0.0")));
  EXPECT_TRUE(std::signbit(*toReal("-1e-400")));
  EXPECT_TRUE(std::isnan(*toReal("nan")));
  EXPECT_TRUE(std::isnan(*toReal("-NaN")));
}

TEST(ToRealTest, AnExponentTooLongToReadOutweighsAnyNumberOfDigits) {
  // A million digits and more lift the value by 10^1100000; the exponent still decides.
  const std::string digits = "1" + std::string(1'100'000, '0');
  // The digits alone are 10^1100000. Times 10^-(10^20-1), that is still far below the smallest
  // double, so the result is 0.0.
  const auto small = toReal(digits + "e-99999999999999999999");
  ASSERT_TRUE(small.has_value());
  EXPECT_EQ(*small, 0.0);
  // The digits give 10^-1100001, and times 10^(10^20-1) that still overflows to infinity.
  const auto large = toReal("0." + std::string(1'100'000, '0') + "1e99999999999999999999");
  ASSERT_TRUE(large.has_value());
  EXPECT_EQ(*large, std::numeric_limits<double>::infinity());
}

TEST(ToRealTest, RefusesEverythingElse) {
  const char* refused[] = {"",    ".",       "e5",   "1e",   "1e+",  "1.2.3", "1,5", "0x1p3",
                           "_1",  "1_",      "1__0", "1_.5", "1._5", "1e_5",  "1 2", "- 1",
                           "++1", "infinit", "nana", "inf5", "five", "1e5.0", "1d3", "٣"};
  for (const char* answer : refused) EXPECT_FALSE(toReal(answer).has_value()) << answer;
}

}  // namespace
}  // namespace quillon
