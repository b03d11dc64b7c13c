// Fuzzing the whole-number answer conversion: any bytes are safe, signed
// digits convert and nothing else of signs and digits does, and an accepted
// answer means the same number in its printed form, its value and comparisons.
#include <algorithm>
#include <cerrno>
#include <compare>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "fuzzCheck.h"
#include "numbers/answers.h"

namespace quillon::fuzz {
namespace {

// Checks one answer against toWhole: which sign-and-digit texts convert, that an accepted answer
// prints and reads back the same, and that its value and comparisons agree with strtoll and the
// 64-bit limits.
void check(std::string_view answer) {
  const auto whole = toWhole(std::string(answer));
  const std::string_view text = trimmed(answer);

  // With only signs and digits, an answer converts exactly when one optional leading sign is
  // followed by at least one digit and no further sign: +7 converts, but + and 7- do not.
  if (!text.empty() && text.find_first_not_of("+-0123456789") == std::string_view::npos) {
    const std::size_t signs = text.front() == '+' || text.front() == '-' ? 1 : 0;
    const bool signedDigits =
        text.size() > signs && text.find_first_of("+-", signs) == std::string_view::npos;
    require(whole.has_value() == signedDigits, "signed digits, and only they, convert", answer);
  }
  if (!whole) return;
  // Accepted answers may also hold underscores: the first character is a sign or a digit, and
  // everything after it is a digit or an underscore.
  require(text.find_first_not_of("0123456789_", 1) == std::string_view::npos &&
              text.find_first_not_of("+-0123456789") != 0 && underscoresBetweenDigits(text),
          "an accepted answer is a sign, digits and underscores between digits", answer);

  // The answer's digits without underscores and leading zeros, and its sign
  // unless the number is zero.
  std::string digits;
  for (char c : text)
    if (isDigit(c)) digits += c;
  require(!digits.empty(), "an accepted answer has digits", answer);
  // Leading zeros are dropped but one digit always stays: 007 becomes 7 and 000 becomes 0.
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
  const std::string printed = whole->text();
  // A minus sign survives only on a nonzero number, so -0 prints as 0.
  require(printed == (text.front() == '-' && digits != "0" ? "-" : "") + digits,
          "the printed form is the answer's number", answer);
  const auto again = toWhole(printed);
  require(again && again->text() == printed, "the printed form reads back as itself", answer);

  // errno is cleared so that ERANGE afterwards marks a number beyond long long; value() must be
  // empty in exactly that case.
  errno = 0;
  const long long expected = std::strtoll(printed.c_str(), nullptr, 10);
  const bool fits = errno != ERANGE;
  const auto value = whole->value();
  require(value.has_value() == fits, "a value exactly when the number fits 64 bits", answer);
  using Limits = std::numeric_limits<std::int64_t>;
  const bool negative = printed.front() == '-';
  if (value) {
    require(*value == expected, "the value is the number", answer);
    require(formatWhole(*value) == printed, "the value prints as the answer", answer);
    require(whole->compare(*value) == 0, "the answer equals its value", answer);
    // The guard keeps value plus one from overflowing at the top limit, and the next check does
    // the same at the bottom.
    if (*value < Limits::max()) require(whole->compare(*value + 1) < 0, "below the next", answer);
    if (*value > Limits::min())
      require(whole->compare(*value - 1) > 0, "above the one before", answer);
  } else {
    // Without a value, a negative number must compare below the int64 minimum and any other above
    // the maximum.
    require(negative ? whole->compare(Limits::min()) < 0 : whole->compare(Limits::max()) > 0,
            "beyond 64 bits, beyond every 64-bit limit", answer);
  }
  const double inf = std::numeric_limits<double>::infinity();
  require(whole->compare(inf) < 0 && whole->compare(-inf) > 0, "between the infinities", answer);
  require(
      whole->compare(std::numeric_limits<double>::quiet_NaN()) == std::partial_ordering::unordered,
      "unordered with nan", answer);
}

}  // namespace
}  // namespace quillon::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Besides the raw bytes, each input is re-spelled in digits, both signs, underscore, space and
  // tab, so that it lands near a valid answer.
  quillon::fuzz::checkAnswer(data, size, "0123456789+-_ \t", quillon::fuzz::check);
  return 0;
}
