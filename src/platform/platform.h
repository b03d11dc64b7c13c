// What the dialogue needs of the operating system, behind one interface so
// that tests can stand in for it: environment, console window, shell, colour.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/textColour.h"

namespace quillon {

/// A window's size, as the window-geometry facility reports it.
struct WindowSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

/// An opaque handle of a window.
using WindowId = std::uintptr_t;

/// The operating system as the dialogue sees it.
class Platform {
 public:
  virtual ~Platform() = default;

  /// The variable's value; empty when it is absent.
  virtual std::string environment(std::string_view name) const = 0;
  /// The window that has the input focus, if any.
  virtual std::optional<WindowId> activeWindow() = 0;
  virtual WindowSize windowSize(WindowId window) = 0;
  virtual void setWindowSize(WindowId window, WindowSize size) = 0;
  /// Runs a console command through the system's shell; its outcome is ignored.
  virtual void runCommand(std::string_view command) = 0;
  /// Whether standard output is a terminal; colour is stripped when it is not.
  virtual bool outputIsTerminal() = 0;
  /// Lets the terminal interpret colour codes, where it needs telling; false
  /// when it cannot, and colour must go through setTextColour instead.
  virtual bool enableColourCodes() = 0;
  /// Sets the colour of the text written to standard output from now on.
  virtual void setTextColour(TextColour colour) = 0;
  /// Whether Ctrl-C stopped the input, where a read that Ctrl-C cuts short
  /// ends or fails as if the input had. From then on the caller alone ends the
  /// program.
  virtual bool inputInterrupted() = 0;
};

/// The platform this program runs on.
Platform& systemPlatform();

/// From now on the allocator keeps the memory that a run frees for the next
/// run, rather than giving it back to the system: every run makes and frees
/// its own catalogue rows, and taking fresh memory from the system is slow.
void keepRunMemory();

/// From now on, Ctrl-C ends the program at once: kInterrupted on standard
/// error and exit status 130.
void endOnInterrupt();

/// What Ctrl-C leaves on standard error; the line break first ends the line of
/// the question that waited.
inline constexpr std::string_view kInterrupted = "\nquillon-modes: interrupted\n";

}  // namespace quillon
