// The dialogue's one door to the user: whole lines in, text out, and the
// colour filter in between.
#pragma once

#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quillon {

// Colour codes, written into the text where the dialogue places them.
inline constexpr std::string_view GREEN = "\x1b[32m";
inline constexpr std::string_view RED = "\x1b[31m";
inline constexpr std::string_view RESET = "\x1b[0m";

/// What the colour filter lets through.
enum class Colour {
  Strip,      // every colour code removed
  AutoReset,  // codes pass, and a reset closes every write
};

/// Thrown when the input ends while a question waits for its answer.
struct EndOfInput : std::runtime_error {
  EndOfInput() : std::runtime_error("input closed") {}
};

/// Line input and output over two streams, with the colour filter.
class Console {
 public:
  Console(std::istream& in, std::ostream& out) : in_(in), out_(out) {}

  void setColour(Colour colour) { colour_ = colour; }
  Colour colour() const { return colour_; }

  /// Writes `text` as it stands; a question's answer follows it directly.
  void write(std::string_view text);
  /// Writes `text` as one line.
  void line(std::string_view text);
  /// Reads one answer without its line break; throws EndOfInput at the end.
  std::string readLine();

 private:
  void emit(std::string_view text);

  std::istream& in_;
  std::ostream& out_;
  Colour colour_ = Colour::Strip;
};

}  // namespace quillon
