// The dialogue's one door to the user: whole lines in, text out, and the
// colour filter in between.
#pragma once

#include <functional>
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

/// The text colours that the colour codes stand for.
enum class TextColour { Default, Green, Red };

/// What the colour filter lets through.
enum class Colour {
  Strip,      // every colour code removed
  AutoReset,  // codes pass, and a reset closes every write
  Translate,  // codes become colour changes, and the default closes every write
};

/// Sets the colour of the text written next, for a console that shows colour
/// by its own attributes rather than by codes in the text.
using ColourSetter = std::function<void(TextColour)>;

/// Thrown when the input ends while a question waits for its answer.
struct EndOfInput : std::runtime_error {
  EndOfInput() : std::runtime_error("input closed") {}
};

/// Line input and output over two streams, with the colour filter.
class Console {
 public:
  Console(std::istream& in, std::ostream& out) : in_(in), out_(out) {}

  /// Strip or AutoReset.
  void setColour(Colour colour) { colour_ = colour; }
  /// From now on each code is removed from the text and `setter` called in its
  /// place, with the text before it already written out.
  void translateColour(ColourSetter setter);
  Colour colour() const { return colour_; }

  /// Writes `text` as it stands; a question's answer follows it directly.
  void write(std::string_view text);
  /// Writes `text` as one line.
  void line(std::string_view text);
  /// Reads one answer without its line break, LF or CR LF; throws EndOfInput
  /// at the end.
  std::string readLine();

 private:
  void emit(std::string_view text);

  std::istream& in_;
  std::ostream& out_;
  Colour colour_ = Colour::Strip;
  ColourSetter setColour_;
};

}  // namespace quillon
