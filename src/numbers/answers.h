// Conversion of a typed answer into a number: pure functions from text to an
// optional value that never throw and accept only what the rules accept.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "numbers/number.h"

namespace quillon {

/// A whole-number answer of any length, held exactly as its printed form.
class WholeAnswer {
 public:
  /// The value, when it fits a 64-bit whole number.
  std::optional<std::int64_t> value() const;
  /// Its printed form: every digit, "-" before a negative value.
  const std::string& text() const { return text_; }

  /// Exact comparison with a limit of either kind, however long the answer.
  std::partial_ordering compare(const Number& limit) const;

 private:
  friend std::optional<WholeAnswer> toWhole(std::string answer);
  explicit WholeAnswer(std::string text) : text_(std::move(text)) {}

  bool negative() const { return text_.front() == '-'; }
  std::string_view digits() const { return std::string_view(text_).substr(negative() ? 1 : 0); }

  std::string text_;  // ASCII digits without leading zeros, "-" before a negative value
};

/// An optional sign directly followed by ASCII digits, single underscores
/// allowed between digits, white space at either end set aside. The answer is
/// taken, not copied: it may be as long as memory allows.
std::optional<WholeAnswer> toWhole(std::string answer);

/// A decimal number with optional point and exponent, or "inf", "infinity" or
/// "nan" in any case, with an optional sign; underscores as for whole numbers.
/// Too large becomes infinity, too small in magnitude becomes zero. The answer
/// is taken, not copied.
std::optional<double> toReal(std::string answer);

}  // namespace quillon
