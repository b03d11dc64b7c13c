/*
 * Holds the question loops. prompt asks again until toWhole or toReal accepts the answer.
 * promptWithRange asks again until is_between passes, which prints a red reason for each
 * rejection. choosefromlist prints a numbered list and uses askIndex to turn the chosen 1-based
 * number into an index. The loops end only on an accepted answer, or through the exception
 * readLine throws when input stops.
 */
#include "dialogue/util/questions.h"

#include <utility>

namespace quillon {
namespace {

// `aboveLower` and `belowUpper` compare the value with each limit; nan and
// infinities come out unordered or outside, so they never pass.
bool isBetween(Console& console, std::partial_ordering aboveLower, std::partial_ordering belowUpper,
               std::string_view text, const Number& lower, const Number& upper,
               std::string_view tag) {
  // is_gteq and is_lteq are false for unordered, so NaN fails both tests.
  if (is_gteq(aboveLower) && is_lteq(belowUpper)) return true;
  // In pieces: the answer may be as long as memory allows.
  console.line({RED, text, " ", tag, " is not within the limits of ", toText(lower), " and ",
                toText(upper)});
  return false;
}

}  // namespace

WholeAnswer prompt(Console& console, std::string_view question) {
  for (;;) {
    console.write(question);
    if (auto value = toWhole(console.readLine())) return std::move(*value);
    // The red code starts the message, and the console closes the colour at the end of the line.
    console.line(std::string(RED) + "Invalid input, try again");
  }
}

double prompt(Console& console, std::string_view question, AsReal) {
  for (;;) {
    console.write(question);
    if (auto value = toReal(console.readLine())) return *value;
    console.line(std::string(RED) + "Invalid input, try again");
  }
}

bool is_between(Console& console, const WholeAnswer& value, const Number& lower,
                const Number& upper, std::string_view tag) {
  return isBetween(console, value.compare(lower), value.compare(upper), value.text(), lower, upper,
                   tag);
}

bool is_between(Console& console, double value, const Number& lower, const Number& upper,
                std::string_view tag) {
  // The real value is printed with formatReal, the same form the lists use.
  return isBetween(console, Number(value) <=> lower, Number(value) <=> upper, formatReal(value),
                   lower, upper, tag);
}

std::int64_t promptWithRange(Console& console, std::string_view question, std::int64_t lower,
                             std::int64_t upper, std::string_view tag) {
  for (;;) {
    const WholeAnswer value = prompt(console, question);
    // Within 64-bit limits, an accepted answer always has a 64-bit value.
    if (is_between(console, value, lower, upper, tag)) return *value.value();
  }
}

double promptWithRange(Console& console, std::string_view question, const Number& lower,
                       const Number& upper, std::string_view tag, AsReal) {
  for (;;) {
    const double value = prompt(console, question, asReal);
    if (is_between(console, value, lower, upper, tag)) return value;
  }
}

void numberedLine(Console& console, std::size_t index, std::string_view text) {
  // Only the number is green; the reset comes before the second tab, so the item text shows in the
  // default colour.
  console.line(std::string(GREEN) + "\t" + std::to_string(index) + std::string(RESET) + "\t" +
               std::string(text));
}

std::size_t askIndex(Console& console, std::size_t count) {
  for (;;) {
    console.write("Enter index of selection\n");
    // Parsed as a whole answer, so " +2 " is accepted. A number beyond 64 bits has no value and is
    // rejected.
    if (const auto answer = toWhole(console.readLine()))
      if (const auto index = answer->value();
          index && *index >= 1 && static_cast<std::uint64_t>(*index) <= count)
        return static_cast<std::size_t>(*index - 1);
    console.line(std::string(RED) + "Invalid selection, try again");
  }
}

std::string choosefromlist(Console& console, const std::vector<std::string>& items) {
  for (std::size_t i = 0; i < items.size(); ++i) numberedLine(console, i + 1, items[i]);
  return items[askIndex(console, items.size())];
}

double choosefromlist(Console& console, const std::vector<double>& items) {
  // Both the list and the returned value use formatReal's printed form of each double.
  for (std::size_t i = 0; i < items.size(); ++i) numberedLine(console, i + 1, formatReal(items[i]));
  return items[askIndex(console, items.size())];
}

}  // namespace quillon
