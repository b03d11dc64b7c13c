// Conversion of a typed answer into a number: pure functions from text to an
// optional value that never throw and accept only what the rules accept.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dialogue/util/number.h"

namespace quillon {

/// A whole-number answer of any length, held exactly.
class WholeAnswer {
 public:
  /// `digits` are ASCII digits without leading zeros ("0" for zero).
  WholeAnswer(bool negative, std::string digits);

  /// The value, when it fits a 64-bit whole number.
  std::optional<std::int64_t> value() const;
  /// Its printed form: every digit, "-" before a negative value.
  std::string text() const;

  /// Exact comparison with a limit of either kind, however long the answer.
  std::partial_ordering compare(const Number& limit) const;

 private:
  bool negative_;
  std::string digits_;
};

/// An optional sign directly followed by ASCII digits, single underscores
/// allowed between digits, white space at either end set aside.
std::optional<WholeAnswer> toWhole(std::string_view answer);

/// A decimal number with optional point and exponent, or "inf", "infinity" or
/// "nan" in any case, with an optional sign; underscores as for whole numbers.
/// Too large becomes infinity, too small in magnitude becomes zero.
std::optional<double> toReal(std::string_view answer);

}  // namespace quillon
