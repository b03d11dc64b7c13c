/*
 * Tests Number, which holds either a whole int64 or a real double. It checks the text of each kind
 * and of lists of reals, equality and ordering across kinds by exact value, and roundTo. roundTo
 * rounds the exact binary value ties-to-even, and a to_chars round trip cross-checks it.
 */
#include "numbers/number.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace quillon {
namespace {

struct PrintedCase {
  Number value;
  const char* text;
};

// Reals always show a fraction, such as 12.0. Below 1e-04 and from 1e16 up they switch to a signed
// exponent with at least two digits. Otherwise they use the shortest digits that read back, as
// with 10/3. NaN prints as nan whatever its sign, while -0.0 keeps its sign.
TEST(NumberTest, PrintsEachKindInItsForm) {
  const double inf = std::numeric_limits<double>::infinity();
  const PrintedCase cases[] = {
      {0, "0"},
      {12, "12"},
      {-7, "-7"},
      {1600, "1600"},
      {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
      {4.0, "4.0"},
      {12.0, "12.0"},
      {2.9, "2.9"},
      {13.3333, "13.3333"},
      {1200.0, "1200.0"},
      {0.0001, "0.0001"},
      {0.00012345, "0.00012345"},
      {1e-05, "1e-05"},
      {1.5e-07, "1.5e-07"},
      {1e15, "1000000000000000.0"},
      {1e16, "1e+16"},
      {1.5e16, "1.5e+16"},
      {1e20, "1e+20"},
      {1e100, "1e+100"},
      {10.0 / 3, "3.3333333333333335"},
      {inf, "inf"},
      {-inf, "-inf"},
      {std::numeric_limits<double>::quiet_NaN(), "nan"},
      {-std::numeric_limits<double>::quiet_NaN(), "nan"},
      {-0.0, "-0.0"},
      {0.0, "0.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(toText(c.value), c.text);
}

TEST(NumberTest, PrintsListsOfReals) {
  EXPECT_EQ(toText(std::vector<double>{}), "[]");
  EXPECT_EQ(toText(std::vector<double>{10.0, 13.3333, 15.0}), "[10.0, 13.3333, 15.0]");
  EXPECT_EQ(toText(std::vector<double>{3.3333333333333335, 2.5}), "[3.3333333333333335, 2.5]");
}

TEST(NumberTest, KeepsItsKind) {
  EXPECT_TRUE(Number(12).isWhole());
  EXPECT_TRUE(Number(12.0).isReal());
  // Equality looks at the value, not the kind.
  EXPECT_EQ(Number(12), Number(12.0));
}

TEST(NumberTest, ComparesExactlyAcrossKinds) {
  const std::int64_t big = (std::int64_t{1} << 53) + 1;  // no double holds it
  EXPECT_LT(Number(big - 1), Number(big));
  // The conversion rounds 2^53+1 to 2^53, so the exact comparison puts the whole number above it.
  EXPECT_GT(Number(big), Number(static_cast<double>(big)));  // the double is 2^53
  EXPECT_LT(Number(2), Number(2.9));
  EXPECT_GT(Number(3), Number(2.9));
  // The int64 maximum is 2^63-1, while this double is exactly 2^63.
  EXPECT_LT(Number(std::numeric_limits<std::int64_t>::max()), Number(9223372036854775808.0));
  EXPECT_FALSE(Number(0) == Number(std::nan("")));
  EXPECT_FALSE(Number(0) < Number(std::nan("")));
  // Negative zero equals whole zero.
  EXPECT_EQ(Number(0), Number(-0.0));
}

struct RoundCase {
  double value;
  int decimals;
  double expected;
};

// Multiples of 1/32, such as 9.28125, are exact in binary, so they are true ties and go to the
// even digit. The double written as 295.075 lies just below its tie and rounds down.
TEST(NumberTest, RoundsTheExactValueTiesToEven) {
  const RoundCase cases[] = {
      {9.28125, 4, 9.2812},  // exact tie goes to the even digit
      {21.65625, 4, 21.6562},
      {std::nextafter(19.18125, 0.0), 4, 19.1812},  // just below the tie
      {152.625, 2, 152.62},
      {295.07499999999998863, 2, 295.07},
      {386.6666666666667, 2, 386.67},
      {4.125, 2, 4.12},
      {18.5625, 2, 18.56},
      {13.333333333333334, 4, 13.3333},
      {24.750825000000003, 4, 24.7508},
      {15.0, 4, 15.0},
  };
  for (const auto& c : cases) EXPECT_EQ(roundTo(c.value, c.decimals), c.expected) << c.value;
}

// The exact decimal route, independent of the fast integer one in roundTo.
double roundThroughText(double value, int decimals) {
  // In fixed form, 1e300 with eight decimals needs about 310 characters, which fits here.
  char buffer[400];
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  double back = 0.0;
  std::from_chars(buffer, written.ptr, back);
  return back;
}

TEST(NumberTest, RoundingAgreesWithTheExactDecimalRoute) {
  // Ties (multiples of 1/64 have at most 6 decimals), their neighbours, and
  // lane rates as the dialogue computes them.
  std::vector<double> values;
  // The tie values run from -31.25 to 3125, and each is joined by its neighbours one step below
  // and above.
  for (int k = -2000; k <= 200000; k += 7) {
    const double tie = k / 64.0;
    values.insert(values.end(), {tie, std::nextafter(tie, -1e9), std::nextafter(tie, 1e9)});
  }
  for (double rate = 2.9; rate <= 12.0; rate += 0.0137)
    for (double factor : {1.25, 1.03125})
      for (int total : {1, 2, 3, 6, 18, 24, 64})
        values.push_back(rate * factor * 16 * 3 / 2 / total);
  // These add extremes. 1e15+0.5 and 2^52-0.5 are exact halves for zero decimals, and 5e-324 is
  // the smallest subnormal.
  values.insert(values.end(), {1e-30, -1e-30, 1e15 + 0.5, 4503599627370495.5, 1e300, 5e-324});
  for (double value : values)
    for (int decimals : {0, 2, 4, 8})
      ASSERT_EQ(roundTo(value, decimals), roundThroughText(value, decimals))
          << value << " to " << decimals;
  // Rounding a tiny negative value to zero keeps the negative sign.
  EXPECT_TRUE(std::signbit(roundTo(-0.00001, 2)));
}

}  // namespace
}  // namespace quillon
