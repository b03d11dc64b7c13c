/*
 * Turns a typed answer into a number without throwing. Both parsers trim white space, take at most
 * one sign and let digitRun check where underscores stand. toWhole keeps the digits exactly in a
 * WholeAnswer. toReal builds an underscore-free copy for std::from_chars and settles out-of-range
 * results itself. WholeAnswer::compare uses 64-bit arithmetic when the value fits, and otherwise
 * compares by sign, digit count and digits.
 */
#include "dialogue/util/answers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace quillon {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
// The six C-locale white-space characters, tested directly so the result never depends on the
// locale.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trim(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Reads a run of digits in which single underscores may stand between two
// digits; appends the digits to `out` and returns the rest of the text, or
// nothing when an underscore is misplaced. An empty run is allowed here.
std::optional<std::string_view> digitRun(std::string_view text, std::string& out) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (isDigit(text[i])) {
      out += text[i++];
    } else if (text[i] == '_' && i > 0 && isDigit(text[i - 1]) && i + 1 < text.size() &&
               isDigit(text[i + 1])) {
      ++i;
    } else {
      break;
    }
  }
  // A well-placed underscore would already have been consumed, so one at the stopping point is
  // always misplaced.
  if (i < text.size() && text[i] == '_') return std::nullopt;
  return text.substr(i);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  // The four-iterator std::equal also requires equal lengths, so "in" does not match "inf".
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

// Minus zero is stored as plain zero, so "-0" prints as "0" and compares as zero.
WholeAnswer::WholeAnswer(bool negative, std::string digits)
    : negative_(negative && digits != "0"), digits_(std::move(digits)) {}

std::optional<std::int64_t> WholeAnswer::value() const {
  std::int64_t result = 0;
  const std::string text = this->text();
  // from_chars reports result_out_of_range beyond 64 bits: "9223372036854775808" gives nothing,
  // while "-9223372036854775808" fits.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return result;
}

std::string WholeAnswer::text() const { return negative_ ? "-" + digits_ : digits_; }

std::partial_ordering WholeAnswer::compare(const Number& limit) const {
  if (const auto fits = value()) return Number(*fits) <=> limit;
  // Beyond 64 bits the magnitude exceeds every whole limit and every real
  // limit below 2^63; larger reals are whole numbers and compare by digits.
  const auto beyond = negative_ ? std::partial_ordering::less : std::partial_ordering::greater;
  if (limit.isWhole()) return beyond;
  const double real = limit.toDouble();
  if (std::isnan(real)) return std::partial_ordering::unordered;
  if (std::isinf(real)) return real > 0 ? std::partial_ordering::less : std::partial_ordering::greater;
  // Below 2^63 in magnitude, the limit lies inside the 64-bit range the answer has left. With
  // opposite signs, the answer's sign alone decides.
  if (std::fabs(real) < 9223372036854775808.0 || std::signbit(real) != negative_) return beyond;
  // Fixed notation of the largest double needs 309 digits, so 400 bytes always hold it.
  char buffer[400];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(real),
                                     std::chars_format::fixed, 0);
  const std::string_view limitDigits(buffer, static_cast<std::size_t>(written.ptr - buffer));
  // Neither side has leading zeros, so more digits means a larger magnitude. Equal lengths compare
  // digit by digit.
  auto magnitude = digits_.size() != limitDigits.size()
                       ? digits_.size() <=> limitDigits.size()
                       : std::string_view(digits_).compare(limitDigits) <=> 0;
  // For negatives the order flips, because the larger magnitude is the smaller value.
  if (negative_) magnitude = 0 <=> magnitude;
  return magnitude;
}

std::optional<WholeAnswer> toWhole(std::string_view answer) {
  std::string_view text = trim(answer);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  std::string digits;
  const auto rest = digitRun(text, digits);
  // An empty digit run rejects "", "+" and "-".
  if (!rest || !rest->empty() || digits.empty()) return std::nullopt;
  const auto first = digits.find_first_not_of('0');
  // Leading zeros go, but one is kept when all are zero: "007" becomes "7" and "000" becomes "0".
  digits.erase(0, first == std::string::npos ? digits.size() - 1 : first);
  return WholeAnswer(negative, std::move(digits));
}

std::optional<double> toReal(std::string_view answer) {
  std::string_view text = trim(answer);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (equalsIgnoringCase(text, "inf") || equalsIgnoringCase(text, "infinity"))
    return negative ? -std::numeric_limits<double>::infinity()
                    : std::numeric_limits<double>::infinity();
  // NaN takes no sign from the answer: "-nan" still gives a quiet NaN.
  if (equalsIgnoringCase(text, "nan")) return std::numeric_limits<double>::quiet_NaN();

  // Gather the number without underscores, checking their places run by run.
  std::string number = negative ? "-" : "";
  std::string whole, fraction;
  auto rest = digitRun(text, whole);
  if (!rest) return std::nullopt;
  number += whole;
  // ".5" and "5." are both accepted; only a point with no digits on either side is rejected below.
  if (!rest->empty() && rest->front() == '.') {
    rest = digitRun(rest->substr(1), fraction);
    if (!rest) return std::nullopt;
    number += '.';
    number += fraction;
  }
  if (whole.empty() && fraction.empty()) return std::nullopt;
  // The exponent needs at least one digit, so "1e" and "1e+" are rejected.
  if (!rest->empty() && (rest->front() == 'e' || rest->front() == 'E')) {
    std::string_view exponent = rest->substr(1);
    number += 'e';
    if (!exponent.empty() && (exponent.front() == '+' || exponent.front() == '-')) {
      number += exponent.front();
      exponent.remove_prefix(1);
    }
    std::string exponentDigits;
    rest = digitRun(exponent, exponentDigits);
    if (!rest || exponentDigits.empty()) return std::nullopt;
    number += exponentDigits;
  }
  // Anything left over, such as "1.5x" or a second point, rejects the answer.
  if (!rest->empty()) return std::nullopt;

  double value = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Overflow or underflow: the decimal exponent of the leading digit tells.
    const auto first = number.find_first_of("123456789");
    const auto e = number.find('e');
    const auto point = number.find('.');
    const auto mantissaEnd = e == std::string::npos ? number.size() : e;
    const auto pointAt = point == std::string::npos ? mantissaEnd : point;
    // The scale is one more than the decimal exponent of the leading non-zero digit: "123.4" gives
    // 3.
    long long scale = static_cast<long long>(pointAt) - static_cast<long long>(first);
    // A leading digit after the point had the point counted in the distance: "0.05" gives 1-3+1 =
    // -1.
    if (first > pointAt) ++scale;
    if (e != std::string::npos) {
      // The scale is at most the text's length. An exponent beyond any length
      // decides alone, so it is cut down to one that still does, and the sum
      // cannot overflow.
      constexpr long long kBeyondAnyText = std::numeric_limits<long long>::max() / 4;
      std::string_view digits(number.data() + e + 1, number.size() - e - 1);
      const bool down = !digits.empty() && digits.front() == '-';
      if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
      long long exponent = 0;
      const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
      if (read.ec != std::errc() || exponent > kBeyondAnyText) exponent = kBeyondAnyText;
      scale += down ? -exponent : exponent;
    }
    // "1e400" gives scale 1+400 > 0, so it overflows to infinity. "0.001e-400" gives -2-400, so it
    // underflows to a zero that keeps the sign.
    if (scale > 0)
      return negative ? -std::numeric_limits<double>::infinity()
                      : std::numeric_limits<double>::infinity();
    return negative ? -0.0 : 0.0;
  }
  // Any other error, or text that from_chars did not consume, rejects the answer.
  if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
  return value;
}

}  // namespace quillon
