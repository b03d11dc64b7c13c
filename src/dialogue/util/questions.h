// The two question forms of the dialogue: a number that must convert and lie
// within limits, and a numbered choice from a list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/util/console.h"
#include "numbers/answers.h"
#include "numbers/number.h"

namespace quillon {

/// Asks for a real answer where the default is a whole number.
struct AsReal {};
inline constexpr AsReal asReal{};

/// Asks `question` until the answer converts.
WholeAnswer prompt(Console& console, std::string_view question);
double prompt(Console& console, std::string_view question, AsReal);

/// True when lower <= value <= upper; otherwise prints the range message in
/// red: "{value} {tag} is not within the limits of {lower} and {upper}".
bool is_between(Console& console, const WholeAnswer& value, const Number& lower,
                const Number& upper, std::string_view tag);
bool is_between(Console& console, double value, const Number& lower, const Number& upper,
                std::string_view tag);

/// Asks `question` until the answer converts and lies within the limits, both
/// included. Whole-number limits keep every accepted answer a 64-bit value.
std::int64_t promptWithRange(Console& console, std::string_view question, std::int64_t lower,
                             std::int64_t upper, std::string_view tag);
double promptWithRange(Console& console, std::string_view question, const Number& lower,
                       const Number& upper, std::string_view tag, AsReal);

/// One entry of a numbered list: green code, TAB, index, reset, TAB, text.
void numberedLine(Console& console, std::size_t index, std::string_view text);

/// The index question: "Enter index of selection\n" until the answer is a
/// whole number from 1 to `count`; returns it counted from 0.
std::size_t askIndex(Console& console, std::size_t count);

/// Prints the items as a numbered list once, then asks for an index and
/// returns the chosen item itself. The list is never empty.
std::string choosefromlist(Console& console, const std::vector<std::string>& items);
double choosefromlist(Console& console, const std::vector<double>& items);

}  // namespace quillon
