#include "dialogue/util/console.h"

namespace quillon {

void Console::emit(std::string_view text) {
  if (colour_ == Colour::AutoReset) {
    out_ << text;
    return;
  }
  // Drop every control sequence ESC [ parameters m; nothing else is touched.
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
    text.remove_prefix(end);
  }
}

void Console::write(std::string_view text) {
  emit(text);
  if (colour_ == Colour::AutoReset) out_ << RESET;
}

void Console::line(std::string_view text) {
  write(text);
  out_ << '\n';
}

std::string Console::readLine() {
  out_.flush();
  std::string answer;
  if (!std::getline(in_, answer)) throw EndOfInput();
  return answer;
}

}  // namespace quillon
