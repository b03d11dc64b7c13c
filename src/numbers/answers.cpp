#include "numbers/answers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace quillon {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Takes an optional sign off the front of the text; true when it was "-".
bool takeSign(std::string_view& text) {
  if (text.empty() || (text.front() != '+' && text.front() != '-')) return false;
  const bool negative = text.front() == '-';
  text.remove_prefix(1);
  return negative;
}

// Skips a run of digits in which single underscores may stand between two
// digits, adding its digits to `digits`; returns the rest of the text, or
// nothing when an underscore is misplaced. An empty run is allowed here.
std::optional<std::string_view> skipDigits(std::string_view text, std::size_t& digits) {
  std::size_t i = 0;
  for (;;) {
    const std::size_t start = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    digits += i - start;
    if (i == start || i + 1 >= text.size() || text[i] != '_' || !isDigit(text[i + 1])) break;
    ++i;
  }
  if (i < text.size() && text[i] == '_') return std::nullopt;
  return text.substr(i);
}

// Cuts the answer down to `part` of it and takes out every underscore. It is
// done in place: an answer may be as long as memory allows.
std::string& keepOnly(std::string& answer, std::string_view part) {
  const auto start = static_cast<std::size_t>(part.data() - answer.data());
  answer.erase(start + part.size());
  answer.erase(0, start);
  std::erase(answer, '_');
  return answer;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::optional<std::int64_t> WholeAnswer::value() const {
  std::int64_t result = 0;
  const auto [end, error] = std::from_chars(text_.data(), text_.data() + text_.size(), result);
  if (error != std::errc() || end != text_.data() + text_.size()) return std::nullopt;
  return result;
}

std::partial_ordering WholeAnswer::compare(const Number& limit) const {
  if (const auto fits = value()) return Number(*fits) <=> limit;
  // Beyond 64 bits the magnitude exceeds every whole limit and every real
  // limit below 2^63; larger reals are whole numbers and compare by digits.
  const bool negative = this->negative();
  const auto beyond = negative ? std::partial_ordering::less : std::partial_ordering::greater;
  if (limit.isWhole()) return beyond;
  const double real = limit.toDouble();
  if (std::isnan(real)) return std::partial_ordering::unordered;
  if (std::isinf(real))
    return real > 0 ? std::partial_ordering::less : std::partial_ordering::greater;
  if (std::fabs(real) < 9223372036854775808.0 || std::signbit(real) != negative) return beyond;
  char buffer[400];
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(real), std::chars_format::fixed, 0);
  const std::string_view limitDigits(buffer, static_cast<std::size_t>(written.ptr - buffer));
  const std::string_view digits = this->digits();
  auto magnitude = digits.size() != limitDigits.size() ? digits.size() <=> limitDigits.size()
                                                       : digits.compare(limitDigits) <=> 0;
  if (negative) magnitude = 0 <=> magnitude;
  return magnitude;
}

std::optional<WholeAnswer> toWhole(std::string answer) {
  std::string_view text = trim(answer);
  const bool negative = takeSign(text);
  std::size_t digits = 0;
  const auto rest = skipDigits(text, digits);
  if (!rest || !rest->empty() || digits == 0) return std::nullopt;
  keepOnly(answer, text);
  answer.erase(0, std::min(answer.find_first_not_of('0'), answer.size() - 1));
  if (negative && answer != "0") answer.insert(0, 1, '-');
  return WholeAnswer(std::move(answer));
}

std::optional<double> toReal(std::string answer) {
  std::string_view text = trim(answer);
  const bool negative = takeSign(text);
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  if (equalsIgnoringCase(text, "inf") || equalsIgnoringCase(text, "infinity"))
    return negative ? -kInfinity : kInfinity;
  if (equalsIgnoringCase(text, "nan")) return std::numeric_limits<double>::quiet_NaN();

  // Mantissa digits on either side of the point, then an exponent.
  std::size_t mantissaDigits = 0;
  auto rest = skipDigits(text, mantissaDigits);
  if (rest && !rest->empty() && rest->front() == '.')
    rest = skipDigits(rest->substr(1), mantissaDigits);
  if (!rest || mantissaDigits == 0) return std::nullopt;
  if (!rest->empty() && (rest->front() == 'e' || rest->front() == 'E')) {
    std::string_view exponent = rest->substr(1);
    takeSign(exponent);
    std::size_t exponentDigits = 0;
    rest = skipDigits(exponent, exponentDigits);
    if (!rest || exponentDigits == 0) return std::nullopt;
  }
  if (!rest->empty()) return std::nullopt;

  // The magnitude is read; its negation is exact.
  const std::string& number = keepOnly(answer, text);
  double value = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Overflow or underflow: the decimal exponent of the leading digit tells.
    const auto at = [&number](auto found) {
      return static_cast<std::size_t>(std::find_if(number.begin(), number.end(), found) -
                                      number.begin());
    };
    const std::size_t first = at([](char c) { return c >= '1' && c <= '9'; });
    const std::size_t e = at([](char c) { return c == 'e' || c == 'E'; });
    const std::size_t pointAt = std::min(number.find('.'), e);
    long long scale = static_cast<long long>(pointAt) - static_cast<long long>(first);
    if (first > pointAt) ++scale;
    if (e != number.size()) {
      // The scale is at most the text's length. An exponent beyond any length
      // decides alone, so it is cut down to one that still does, and the sum
      // cannot overflow.
      constexpr long long kBeyondAnyText = std::numeric_limits<long long>::max() / 4;
      std::string_view digits(number.data() + e + 1, number.size() - e - 1);
      const bool down = takeSign(digits);
      long long exponent = 0;
      const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
      if (read.ec != std::errc() || exponent > kBeyondAnyText) exponent = kBeyondAnyText;
      scale += down ? -exponent : exponent;
    }
    value = scale > 0 ? kInfinity : 0.0;
  } else if (error != std::errc() || end != number.data() + number.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

}  // namespace quillon
