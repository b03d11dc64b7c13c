#include "numbers/number.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace quillon {

std::partial_ordering compareExact(std::int64_t whole, double real) {
  if (std::isnan(real)) return std::partial_ordering::unordered;
  // 2^63 is exact as a double; beyond it no int64 can reach the real.
  constexpr double kTwo63 = 9223372036854775808.0;
  if (real >= kTwo63) return std::partial_ordering::less;
  if (real < -kTwo63) return std::partial_ordering::greater;
  // In range, truncation to int64 is exact; the fraction breaks a tie.
  const auto truncated = static_cast<std::int64_t>(real);
  if (whole != truncated) return whole <=> truncated;
  const double fraction = real - static_cast<double>(truncated);
  return 0.0 <=> fraction;
}

std::partial_ordering operator<=>(const Number& a, const Number& b) {
  if (a.isWhole() && b.isWhole()) return a.whole() <=> b.whole();
  if (a.isWhole()) return compareExact(a.whole(), b.toDouble());
  if (b.isWhole()) return 0 <=> compareExact(b.whole(), a.toDouble());
  return a.toDouble() <=> b.toDouble();
}

std::string formatWhole(std::int64_t whole) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, whole);
  return std::string(buffer, result.ptr);
}

std::string formatReal(double real) {
  if (std::isnan(real)) return "nan";
  if (std::isinf(real)) return real < 0 ? "-inf" : "inf";
  if (real == 0.0) return std::signbit(real) ? "-0.0" : "0.0";

  // The shortest round-trip digits, read off the scientific form d.ddde±XX.
  char buffer[32];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, real, std::chars_format::scientific);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = text.find('e');
  const bool negative = text.front() == '-';
  std::string digits;
  for (char c : text.substr(negative ? 1 : 0, e - (negative ? 1 : 0)))
    if (c != '.') digits.push_back(c);
  int exponent = 0;
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                  exponent);

  std::string out = negative ? "-" : "";
  if (exponent < -4 || exponent > 15) {
    out += digits.front();
    if (digits.size() > 1) (out += '.') += digits.substr(1);
    out += exponent < 0 ? "e-" : "e+";
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
    return out;
  }
  const int count = static_cast<int>(digits.size());
  if (exponent < 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
  } else if (exponent + 1 >= count) {
    out += digits;
    out.append(static_cast<std::size_t>(exponent + 1 - count), '0');
    out += ".0";
  } else {
    out += digits.substr(0, static_cast<std::size_t>(exponent + 1));
    out += '.';
    out += digits.substr(static_cast<std::size_t>(exponent + 1));
  }
  return out;
}

std::string toText(const Number& number) {
  return number.isWhole() ? formatWhole(number.whole()) : formatReal(number.toDouble());
}

std::string toText(const std::vector<double>& reals) {
  std::string text = "[";
  for (std::size_t i = 0; i < reals.size(); ++i) {
    if (i > 0) text += ", ";
    text += formatReal(reals[i]);
  }
  return text + "]";
}

namespace {

// The slow exact route, kept out of line so the common path needs no buffer:
// fixed notation with a precision is exact and ties to even on
// the value the double really holds; reading it back gives the nearest double.
[[gnu::noinline]] double roundByText(double real, int decimals) {
  char buffer[400];
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, real, std::chars_format::fixed, decimals);
  double rounded = 0.0;
  std::from_chars(buffer, written.ptr, rounded);
  return rounded;
}

__extension__ using Wide = unsigned __int128;

constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
constexpr std::uint64_t kWholePowers[] = {1,      10,      100,      1000,     10000,
                                          100000, 1000000, 10000000, 100000000};

}  // namespace

double roundTo(double real, int decimals) {
  if (!std::isfinite(real) || real == 0.0) return real;
  if (decimals < 0 || decimals > 8) return roundByText(real, decimals);
  // Every lane rate is rounded, so the common case is done in integers, with
  // the same exact result: real = m * 2^e, and m * 10^n * 2^e is rounded to a
  // whole number q, ties to even; q / 10^n is then one correctly rounded
  // division, exact whenever q fits a double's 53 bits.
  const auto bits = std::bit_cast<std::uint64_t>(real);
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  if (biased == 0) return roundByText(real, decimals);  // subnormal: far below any decimal kept
  const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int shift = 1075 - biased;  // real = mantissa * 2^-shift
  if (shift <= 0) return real;      // already a whole number
  if (shift > 120) return roundByText(real, decimals);
  const Wide scaled = Wide{mantissa} * kWholePowers[decimals];
  Wide whole = scaled >> shift;
  const Wide rest = scaled - (whole << shift);
  const Wide half = Wide{1} << (shift - 1);
  if (rest > half || (rest == half && (whole & 1) != 0)) ++whole;
  if (whole >= (Wide{1} << 53)) return roundByText(real, decimals);
  const double rounded = static_cast<double>(static_cast<std::uint64_t>(whole)) / kPowers[decimals];
  return std::signbit(real) ? -rounded : rounded;
}

}  // namespace quillon
