#include "dialogue/util/console.h"

#include <optional>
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

}  // namespace

void Console::translateColour(ColourSetter setter) {
  colour_ = Colour::Translate;
  setColour_ = std::move(setter);
}

void Console::emit(std::string_view text) {
  if (colour_ == Colour::AutoReset) {
    out_ << text;
    return;
  }
  // Take out every control sequence ESC [ parameters m; nothing else is touched.
  while (!text.empty()) {
    const auto escape = text.find('\x1b');
    out_ << text.substr(0, escape);
    if (escape == std::string_view::npos) return;
    auto end = escape + 1;
    if (end < text.size() && text[end] == '[') {
      ++end;
      while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || text[end] == ';')) ++end;
      if (end < text.size() && text[end] == 'm') ++end;
    }
    if (colour_ == Colour::Translate) {
      if (const auto meaning = meaningOf(text.substr(escape, end - escape))) {
        // The console colours what it shows, not what waits in the buffer.
        out_.flush();
        setColour_(*meaning);
      }
    }
    text.remove_prefix(end);
  }
}

void Console::write(std::string_view text) {
  emit(text);
  if (colour_ == Colour::AutoReset) {
    out_ << RESET;
  } else if (colour_ == Colour::Translate) {
    out_.flush();
    setColour_(TextColour::Default);
  }
}

void Console::line(std::string_view text) {
  write(text);
  out_ << '\n';
}

std::string Console::readLine() {
  out_.flush();
  std::string answer;
  if (!std::getline(in_, answer)) throw EndOfInput();
  // A line typed in a Windows console, or a file written there, ends in CR LF.
  if (!answer.empty() && answer.back() == '\r') answer.pop_back();
  return answer;
}

}  // namespace quillon
