#include "dialogue/util/console.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <system_error>
#include <utility>

namespace quillon {
namespace {

// The code's meaning, if it is one of the three the dialogue writes.
std::optional<TextColour> meaningOf(std::string_view code) {
  if (code == GREEN) return TextColour::Green;
  if (code == RED) return TextColour::Red;
  if (code == RESET) return TextColour::Default;
  return std::nullopt;
}

// The system's reason for the failure of the stream just used. errno is
// cleared before each use, so a stream that failed without the system's
// doing leaves none.
std::string systemReason() {
  return errno == 0 ? std::string() : std::generic_category().message(errno);
}

std::string message(std::string_view what, const std::string& reason) {
  std::string text(what);
  if (!reason.empty()) (text += ": ") += reason;
  return text;
}

}  // namespace

InputFailed::InputFailed(const std::string& reason)
    : InputStopped(message("cannot read input", reason)) {}

OutputFailed::OutputFailed(const std::string& reason)
    : ConsoleError(message("cannot write output", reason)) {}

void Console::translateColour(ColourSetter setter) {
  colour_ = Colour::Translate;
  setColour_ = std::move(setter);
}

void Console::check() {
  if (!out_) throw OutputFailed(systemReason());
}

void Console::emit(std::string_view text) {
  if (colour_ == Colour::AutoReset) {
    out_ << text;
    check();
    return;
  }
  // Take out every control sequence ESC [ parameters m; nothing else is touched.
  while (!text.empty()) {
    const auto escape = text.find('\x1b');
    out_ << text.substr(0, escape);
    check();
    if (escape == std::string_view::npos) return;
    auto end = escape + 1;
    if (end < text.size() && text[end] == '[') {
      ++end;
      while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || text[end] == ';'))
        ++end;
      if (end < text.size() && text[end] == 'm') ++end;
    }
    if (colour_ == Colour::Translate) {
      if (const auto meaning = meaningOf(text.substr(escape, end - escape))) {
        // The console colours what it shows, not what waits in the buffer.
        out_.flush();
        check();
        setColour_(*meaning);
      }
    }
    text.remove_prefix(end);
  }
}

void Console::endWrite() {
  if (colour_ == Colour::AutoReset) {
    out_ << RESET;
  } else if (colour_ == Colour::Translate) {
    out_.flush();
    check();
    setColour_(TextColour::Default);
  }
  check();
}

void Console::write(std::string_view text) {
  errno = 0;
  emit(text);
  endWrite();
}

void Console::line(std::string_view text) { line({text}); }

void Console::line(std::initializer_list<std::string_view> pieces) {
  errno = 0;
  for (const std::string_view piece : pieces) emit(piece);
  endWrite();
  out_ << '\n';
  check();
}

void Console::flush() {
  errno = 0;
  out_.flush();
  check();
}

std::string Console::readLine() {
  flush();
  std::string answer;
  errno = 0;
  // Read in blocks, so that the room for a long line can grow fourfold: fewer
  // copies of what was read, and room not yet written takes no memory.
  char block[1 << 14];
  for (;;) {
    in_.getline(block, sizeof block);
    if (in_.bad()) throw InputFailed(systemReason());
    const bool lineBreak = !in_.fail() && !in_.eof();
    const auto stored = static_cast<std::size_t>(in_.gcount()) - (lineBreak ? 1 : 0);
    if (answer.capacity() - answer.size() < stored)
      answer.reserve(std::max(answer.size() + stored, 4 * answer.capacity()));
    answer.append(block, stored);
    if (in_.fail() && !in_.eof()) {
      in_.clear();  // the block is full and the line goes on
      continue;
    }
    if (in_.fail() && answer.empty()) throw EndOfInput();
    break;
  }
  // A line typed in a Windows console, or a file written there, ends in CR LF.
  if (!answer.empty() && answer.back() == '\r') answer.pop_back();
  return answer;
}

}  // namespace quillon
