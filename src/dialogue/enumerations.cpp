/*
 * Builds the printed forms of the two enumerations from their upper-case member names. nameOf
 * gives the name, linkModeText or jesdModeText reshapes it, and printedForm caches the results in
 * a function-local static on its first call.
 */
#include "dialogue/enumerations.h"

#include <cctype>
#include <string>

namespace quillon {
namespace {

std::string_view nameOf(LinkMode mode) {
  switch (mode) {
    case LinkMode::SINGLE: return "SINGLE";
    case LinkMode::DUAL: return "DUAL";
    case LinkMode::SINGLE_AND_DUAL: return "SINGLE_AND_DUAL";
  }
  return {};
}

std::string_view nameOf(JesdMode mode) {
  switch (mode) {
    case JesdMode::JESD204B: return "JESD204B";
    case JesdMode::JESD204C: return "JESD204C";
    case JesdMode::JESD204B_AND_JESD204C: return "JESD204B_AND_JESD204C";
  }
  return {};
}

// Lower-case the name, capitalise each "_"-separated word, join with blanks.
std::string linkModeText(std::string_view name) {
  std::string text;
  bool wordStart = true;
  for (char c : name) {
    if (c == '_') {
      text += ' ';
      wordStart = true;
      continue;
    }
    const auto lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    text += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(lower))) : lower;
    wordStart = false;
  }
  return text + " Link";
}

// Only underscores change and letter case is kept, so "JESD204B_AND_JESD204C" becomes "JESD204B
// AND JESD204C".
std::string jesdModeText(std::string_view name) {
  std::string text(name);
  for (char& c : text)
    if (c == '_') c = ' ';
  return text;
}

// Printed forms are made once, in declaration order, and live for the program.
template <class E, class Derive>
std::string_view printedForm(E member, Derive derive) {
  // The static is initialised once per instantiation, on the first call. `derive` is used only
  // during that call.
  static const auto forms = [&] {
    std::array<std::string, members<E>().size()> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = derive(nameOf(members<E>()[i]));
    return texts;
  }();
  // A value that is not among the members finds no form and gives an empty view.
  for (std::size_t i = 0; i < forms.size(); ++i)
    if (members<E>()[i] == member) return forms[i];
  return {};
}

}  // namespace

std::string_view toText(LinkMode mode) { return printedForm(mode, linkModeText); }
std::string_view toText(JesdMode mode) { return printedForm(mode, jesdModeText); }

}  // namespace quillon
