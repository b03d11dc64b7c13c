// The dialogue's one door to the user: whole lines in, text out, and the
// colour filter in between.
#pragma once

#include <functional>
#include <initializer_list>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/textColour.h"

namespace quillon {

// Colour codes, written into the text where the dialogue places them.
inline constexpr std::string_view GREEN = "\x1b[32m";
inline constexpr std::string_view RED = "\x1b[31m";
inline constexpr std::string_view RESET = "\x1b[0m";

/// What the colour filter lets through.
enum class Colour {
  Strip,      // every colour code removed
  AutoReset,  // codes pass, and a reset closes every write
  Translate,  // codes become colour changes, and the default closes every write
};

/// Sets the colour of the text written next, for a console that shows colour
/// by its own attributes rather than by codes in the text.
using ColourSetter = std::function<void(TextColour)>;

/// Why the dialogue cannot go on; what() is the message for the user.
struct ConsoleError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Thrown when the input gives no answer to a question that waits for one.
struct InputStopped : ConsoleError {
  using ConsoleError::ConsoleError;
};

/// The input has ended.
struct EndOfInput : InputStopped {
  EndOfInput() : InputStopped("input closed") {}
};

/// A read failed for another reason than the end of the input.
struct InputFailed : InputStopped {
  /// `reason` is the system's, or empty when it gave none.
  explicit InputFailed(const std::string& reason);
};

/// Thrown by the first write or flush of the output that fails.
struct OutputFailed : ConsoleError {
  explicit OutputFailed(const std::string& reason);
};

/// Line input and output over two streams, with the colour filter. Every
/// failure of either stream is thrown at once, so no question follows a
/// write that did not arrive.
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
  /// Writes the pieces as one line, as line() writes their concatenation,
  /// without making it: a piece may be an answer of any length.
  void line(std::initializer_list<std::string_view> pieces);
  /// Reads one answer without its line break, LF or CR LF, once everything
  /// written so far is out; throws EndOfInput at the end.
  std::string readLine();
  /// Hands everything written so far to the output.
  void flush();

 private:
  void emit(std::string_view text);
  void endWrite();
  void check();

  std::istream& in_;
  std::ostream& out_;
  Colour colour_ = Colour::Strip;
  ColourSetter setColour_;
};

}  // namespace quillon
