// Numbers of the dialogue: a value that keeps its kind, the printed forms of
// whole numbers and reals, and the one rounding rule. Nothing else formats or
// rounds a number, because the output depends on the kind ("12" against
// "12.0") and on the last bit of a double.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace quillon {

/// A type of whole numbers; true and false are not numbers.
template <class T>
concept Whole = std::integral<T> && !std::same_as<T, bool>;

/// A whole number or a real that remembers which of the two it is.
class Number {
 public:
  constexpr Number() : value_(std::int64_t{0}) {}
  template <Whole T>
  constexpr Number(T whole) : value_(static_cast<std::int64_t>(whole)) {}
  constexpr Number(double real) : value_(real) {}

  constexpr bool isWhole() const { return std::holds_alternative<std::int64_t>(value_); }
  constexpr bool isReal() const { return !isWhole(); }
  /// The whole number held; only valid when isWhole().
  constexpr std::int64_t whole() const { return std::get<std::int64_t>(value_); }
  /// The value as a real, the conversion every arithmetic rule starts from.
  constexpr double toDouble() const {
    return isWhole() ? static_cast<double>(whole()) : std::get<double>(value_);
  }

  /// Exact numeric comparison across kinds: 12 == 12.0, and no rounding of a
  /// large whole number to a double ever decides a comparison.
  friend std::partial_ordering operator<=>(const Number& a, const Number& b);
  friend bool operator==(const Number& a, const Number& b) {
    return (a <=> b) == std::partial_ordering::equivalent;
  }

 private:
  std::variant<std::int64_t, double> value_;
};

/// Exact comparison of a whole number with a real; nan is unordered.
std::partial_ordering compareExact(std::int64_t whole, double real);

/// Printed form of a whole number: plain decimal digits, "-" when negative.
std::string formatWhole(std::int64_t whole);

/// Printed form of a real: the shortest text that reads back as the same
/// double; positional with ".0" on whole values for decimal exponents -4 to 15,
/// otherwise d.ddde+XX; "inf", "-inf", "nan", "-0.0".
std::string formatReal(double real);

/// Printed form of a number of either kind.
std::string toText(const Number& number);

/// Printed form of a list of reals: "[10.0, 13.3333, 15.0]", "[]" when empty.
std::string toText(const std::vector<double>& reals);

/// Round to n decimals: the n-decimal number nearest to the exact value the
/// double holds, an exact tie going to the even last decimal, read back as the
/// nearest double. 9.28125 gives 9.2812 and 152.625 gives 152.62.
double roundTo(double real, int decimals);

}  // namespace quillon
