// How the catalogue's listings are read: the compact lines of all three
// tables, taken apart from left to right while the program compiles.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quillon::listing {

/// Stops the build with `what` when a listing line breaks its form. The
/// listings are read only while the program compiles, where a throw is no
/// constant expression: a malformed line is a compile error, never a failure
/// of a builder.
constexpr void require(bool holds, const char* what) {
  if (!holds) throw what;
}

/// A range of numbers written "first-last", or one number for both ends.
struct Range {
  std::int64_t first = 0;
  std::int64_t last = 0;

  constexpr std::int64_t size() const { return last - first + 1; }
  constexpr bool holds(std::int64_t value) const { return first <= value && value <= last; }
};

/// Reads one listing line from left to right.
class Reader {
 public:
  constexpr explicit Reader(std::string_view text) : rest_(text) {}

  constexpr bool done() const { return rest_.empty(); }

  /// Takes `prefix` off the front when the rest begins with it.
  constexpr bool skip(std::string_view prefix) {
    if (!rest_.starts_with(prefix)) return false;
    rest_.remove_prefix(prefix.size());
    return true;
  }
  constexpr void expect(std::string_view prefix) { require(skip(prefix), "an expected separator"); }

  /// A run of decimal digits.
  constexpr std::int64_t number() {
    require(startsWithDigit(), "a number");
    std::int64_t value = 0;
    while (startsWithDigit()) {
      value = value * 10 + (rest_.front() - '0');
      rest_.remove_prefix(1);
    }
    return value;
  }

  /// "first-last", or one number.
  constexpr Range range() {
    Range read;
    read.first = read.last = number();
    if (skip("-")) read.last = number();
    require(read.first <= read.last, "a range that does not fall");
    return read;
  }

  /// The text up to the next blank or the end.
  constexpr std::string_view word() {
    const std::size_t end = std::min(rest_.find(' '), rest_.size());
    const std::string_view text = rest_.substr(0, end);
    rest_.remove_prefix(end);
    return text;
  }

 private:
  constexpr bool startsWithDigit() const {
    return !rest_.empty() && rest_.front() >= '0' && rest_.front() <= '9';
  }

  std::string_view rest_;
};

/// A text made while the program compiles, such as a figure worked out from
/// the listing, where rows can refer to it for the life of the program.
template <std::size_t kRoom>
class MadeText {
 public:
  constexpr void append(char c) {
    require(size_ < kRoom, "a made text within its room");
    chars_[size_++] = c;
  }
  constexpr void append(std::string_view text) {
    for (const char c : text) append(c);
  }
  /// The decimal digits of a whole number that is not negative.
  constexpr void appendDigits(std::int64_t whole) {
    require(whole >= 0, "no negative figure");
    if (whole >= 10) appendDigits(whole / 10);
    append(static_cast<char>('0' + whole % 10));
  }
  constexpr std::string_view view() const { return {chars_, size_}; }

 private:
  char chars_[kRoom]{};
  std::size_t size_ = 0;
};

/// Calls visit(n) for every number of a list of ranges such as "8-9, 18, 24-26".
template <class Visit>
constexpr void forEachNumber(std::string_view ranges, Visit visit) {
  Reader reader(ranges);
  do {
    const Range range = reader.range();
    for (std::int64_t n = range.first; n <= range.last; ++n) visit(n);
  } while (reader.skip(", "));
  require(reader.done(), "a list of numbers and ranges");
}

}  // namespace quillon::listing
