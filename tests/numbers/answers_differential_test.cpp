// Real answers against the C library's strtod on many generated texts, and the
// printed form of reals read back, over the whole range of doubles.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "numbers/answers.h"
#include "numbers/number.h"

namespace quillon {
namespace {

using Bits = std::uint64_t;

// A fixed seed and the engine's raw output: the same texts on every machine
// and standard library.
class Generator {
 public:
  std::uint64_t below(std::uint64_t bound) { return engine_() % bound; }
  bool oneIn(std::uint64_t n) { return below(n) == 0; }

  std::string digits(std::size_t count) {
    std::string text(count, '0');
    for (char& digit : text) digit = static_cast<char>('0' + below(10));
    return text;
  }

  // Mostly short runs, some empty, now and then as long as the exact
  // expansion of a double gets.
  std::size_t runLength() {
    const auto kind = below(16);
    if (kind == 0) return 1 + below(800);
    if (kind < 4) return 0;
    return 1 + below(20);
  }

  // Digits, at most one point, an optional exponent with an optional sign;
  // exponents spread the values over and beyond the whole range of doubles.
  std::string plainDecimal() {
    std::string text = oneIn(3) ? "-" : oneIn(2) ? "+" : "";
    std::string whole = digits(runLength());
    if (oneIn(8)) whole.insert(0, std::string(1 + below(5), '0'));
    std::string fraction = digits(runLength());
    if (whole.empty() && fraction.empty()) fraction = digits(1 + below(20));
    text += whole;
    if (whole.empty() || !fraction.empty() || oneIn(4)) (text += '.') += fraction;
    if (oneIn(4)) return text;
    text += oneIn(2) ? 'e' : 'E';
    if (oneIn(32)) return text + (oneIn(2) ? "-" : "+") + digits(1 + below(25));
    const long long exponent =
        static_cast<long long>(below(720)) - 360 - static_cast<long long>(whole.size());
    if (exponent < 0)
      text += '-';
    else if (oneIn(2))
      text += '+';
    if (oneIn(8)) text += std::string(1 + below(3), '0');
    return text + std::to_string(std::llabs(exponent));
  }

  // A finite double of any exponent, subnormals included.
  double anyFinite() {
    const Bits exponent = below(2047);
    return std::bit_cast<double>((exponent << 52) | (engine_() >> 12));
  }

  double subnormal() { return std::bit_cast<double>(engine_() >> 12); }

 private:
  std::mt19937_64 engine_{0x5eed1e55};
};

// The point halfway between `value` and the next double up, exactly, as
// digits D and a power of ten: (2m + 1) * 2^(e - 1) for value = m * 2^e, that
// is D = (2m + 1) * 2^(e - 1) when e >= 1, else D = (2m + 1) * 5^(1 - e) over
// 10^(1 - e). Computed in base 10^9 limbs.
struct Decimal {
  std::string digits;
  int exponent = 0;
  std::string text() const { return digits + "e" + std::to_string(exponent); }
};

Decimal exactHalfwayAbove(double value) {
  const Bits bits = std::bit_cast<Bits>(value);
  const Bits biased = bits >> 52;
  const Bits fraction = bits & ((Bits{1} << 52) - 1);
  const Bits mantissa = biased == 0 ? fraction : fraction | (Bits{1} << 52);
  const int power = (biased == 0 ? -1074 : static_cast<int>(biased) - 1075) - 1;
  std::vector<std::uint32_t> limbs;  // least significant first
  for (Bits odd = 2 * mantissa + 1; odd > 0; odd /= 1'000'000'000)
    limbs.push_back(static_cast<std::uint32_t>(odd % 1'000'000'000));
  const auto multiply = [&limbs](std::uint64_t factor) {
    std::uint64_t carry = 0;
    for (auto& limb : limbs) {
      carry += limb * factor;
      limb = static_cast<std::uint32_t>(carry % 1'000'000'000);
      carry /= 1'000'000'000;
    }
    for (; carry > 0; carry /= 1'000'000'000)
      limbs.push_back(static_cast<std::uint32_t>(carry % 1'000'000'000));
  };
  const std::uint64_t step = power >= 0 ? 2 : 5;
  for (int left = std::abs(power); left > 0;) {
    std::uint64_t factor = 1;
    for (; left > 0 && factor * step < (std::uint64_t{1} << 32); --left) factor *= step;
    multiply(factor);
  }
  Decimal tie{std::to_string(limbs.back()), power >= 0 ? 0 : power};
  for (auto limb = limbs.rbegin() + 1; limb != limbs.rend(); ++limb) {
    const std::string part = std::to_string(*limb);
    tie.digits += std::string(9 - part.size(), '0') + part;
  }
  return tie;
}

// D - 1 for the digits of a positive whole number D.
std::string decremented(std::string digits) {
  auto at = digits.size();
  while (digits[--at] == '0') digits[at] = '9';
  --digits[at];
  return digits;
}

Bits bitsOf(double value) { return std::bit_cast<Bits>(value); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// strtod reads all of `text` and agrees with toReal to the last bit.
void expectSameAsStrtod(const std::string& text) {
  char* end = nullptr;
  const double expected = std::strtod(text.c_str(), &end);
  ASSERT_EQ(end, text.c_str() + text.size()) << text;
  const auto converted = toReal(text);
  ASSERT_TRUE(converted.has_value()) << text;
  ASSERT_EQ(bitsOf(*converted), bitsOf(expected)) << text;
}

TEST(ToRealAgainstStrtodTest, GeneratedPlainDecimals) {
  Generator generate;
  for (int i = 0; i < 8'000; ++i) {
    const std::string text = generate.plainDecimal();
    expectSameAsStrtod(text);
    // Underscores between digits leave the value as it is.
    std::string spaced;
    for (std::size_t k = 0; k < text.size(); ++k) {
      spaced += text[k];
      const bool between = k + 1 < text.size() && isDigit(text[k]) && isDigit(text[k + 1]);
      if (between && generate.oneIn(4)) spaced += '_';
    }
    const auto converted = toReal(spaced);
    ASSERT_TRUE(converted.has_value()) << spaced;
    ASSERT_EQ(bitsOf(*converted), bitsOf(*toReal(text))) << spaced;
  }
}

TEST(ToRealExactTest, TiesBetweenDoublesAndTheirNeighbours) {
  Generator generate;
  std::vector<double> values = {0.0,
                                std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::max(),  // its tie rounds to inf
                                std::nextafter(std::numeric_limits<double>::max(), 0.0),
                                1.0};
  for (int i = 0; i < 800; ++i) values.push_back(generate.anyFinite());
  for (int i = 0; i < 150; ++i) values.push_back(generate.subnormal());
  for (double value : values) {
    const Decimal tie = exactHalfwayAbove(value);
    const Decimal above{tie.digits + "0001", tie.exponent - 4};
    const Decimal below{decremented(tie.digits) + "9999", tie.exponent - 4};
    const double up = std::nextafter(value, HUGE_VAL);
    // The texts are what they claim to be: just above the tie goes up, just below stays.
    ASSERT_EQ(bitsOf(std::strtod(above.text().c_str(), nullptr)), bitsOf(up));
    ASSERT_EQ(bitsOf(std::strtod(below.text().c_str(), nullptr)), bitsOf(value));
    // The tie itself goes to the even neighbour. Its value is known, so strtod
    // is not asked: one C library at hand rounds ties among subnormals wrongly.
    const double even = (bitsOf(value) & 1) == 0 ? value : up;
    const std::pair<Decimal, double> cases[] = {{tie, even}, {above, up}, {below, value}};
    for (const auto& [near, expected] : cases) {
      for (const auto& [text, sign] : {std::pair{near.text(), 1.0}, {"-" + near.text(), -1.0}}) {
        const auto converted = toReal(text);
        ASSERT_TRUE(converted.has_value()) << text;
        ASSERT_EQ(bitsOf(*converted), bitsOf(sign * expected)) << text;
      }
    }
  }
}

// Positional "-?d+.d+" with the value's decimal exponent from -4 to 15, or
// scientific "-?d(.d+)?e±dd" with an exponent outside that range.
void expectLaidOutByExponent(const std::string& text) {
  std::string_view rest(text);
  if (rest.front() == '-') rest.remove_prefix(1);
  const auto e = rest.find('e');
  if (e == std::string_view::npos) {
    const auto point = rest.find('.');
    ASSERT_NE(point, std::string_view::npos) << text;
    ASSERT_LT(point + 1, rest.size()) << text;
    ASSERT_EQ(rest.find_first_not_of("0123456789."), std::string_view::npos) << text;
    const auto firstDigit = rest.find_first_of("123456789");
    const long exponent = firstDigit < point
                              ? static_cast<long>(point - firstDigit) - 1
                              : static_cast<long>(point) - static_cast<long>(firstDigit);
    EXPECT_TRUE(exponent >= -4 && exponent <= 15) << text;
    return;
  }
  const std::string_view mantissa = rest.substr(0, e), exponentText = rest.substr(e + 1);
  ASSERT_TRUE(mantissa.size() == 1 || (mantissa.size() > 2 && mantissa[1] == '.')) << text;
  ASSERT_NE(mantissa.front(), '0') << text;
  ASSERT_TRUE(exponentText.size() >= 3 && (exponentText[0] == '+' || exponentText[0] == '-'))
      << text;
  const long exponent = std::strtol(std::string(exponentText).c_str(), nullptr, 10);
  EXPECT_TRUE(exponent < -4 || exponent > 15) << text;
}

TEST(PrintedRealTest, ReadsBackAsTheSameDouble) {
  Generator generate;
  std::vector<double> values = {0.0,
                                std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::min(),
                                std::nextafter(std::numeric_limits<double>::min(), 0.0),
                                std::numeric_limits<double>::max(),
                                std::nextafter(std::numeric_limits<double>::max(), 0.0),
                                std::numeric_limits<double>::infinity(),
                                9007199254740992.0,
                                9007199254740994.0,
                                4503599627370495.5};
  // Every power of ten, with its neighbours: the switches to scientific
  // notation at 1e-4 and 1e16 lie among them.
  for (int power = -324; power <= 308; ++power) {
    const double ten = std::strtod(("1e" + std::to_string(power)).c_str(), nullptr);
    values.insert(values.end(), {ten, std::nextafter(ten, 0.0), std::nextafter(ten, HUGE_VAL)});
  }
  for (int i = 0; i < 10'000; ++i) values.push_back(generate.anyFinite());
  for (int i = 0; i < 2'000; ++i) values.push_back(generate.subnormal());
  for (int whole = 1; whole <= 1'000; ++whole) values.push_back(whole / 8.0);
  for (double value : values) {
    for (double x : {value, -value}) {
      const std::string text = formatReal(x);
      const auto back = toReal(text);
      ASSERT_TRUE(back.has_value()) << text;
      ASSERT_EQ(bitsOf(*back), bitsOf(x)) << text;
      ASSERT_EQ(bitsOf(std::strtod(text.c_str(), nullptr)), bitsOf(x)) << text;
      if (std::isfinite(x) && x != 0.0) expectLaidOutByExponent(text);
    }
  }
}

}  // namespace
}  // namespace quillon
