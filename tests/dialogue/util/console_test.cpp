/*
 * Tests the console's line reading and its colour translation, driving it with Dialogue's fixed
 * answers. readLine removes one trailing "\r\n" or "\n", keeps any other carriage return, and
 * throws EndOfInput once the answers are used up. MarkingDialogue writes a marker into the output
 * at each colour change, so a test can see exactly where codes take effect.
 */
#include "dialogue/util/console.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/util/dialogue.h"
#include "dialogue/util/questions.h"

namespace quillon {
namespace {

TEST(ReadLineTest, TakesOffTheLineBreakOfEitherSystem) {
  // "\n\r" leaves its \r at the start of the next line, and "\r\r\n" loses only one \r. A last
  // line with no break is still returned.
  Dialogue d("3\r\n\r\nlast\n\rkept\r\r\nno break");
  std::vector<std::string> lines;
  try {
    for (;;) lines.push_back(d.console.readLine());
  } catch (const EndOfInput&) {
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"3", "", "last", "\rkept\r", "no break"}));
}

TEST(ReadLineTest, AnswersTypedInAWindowsConsoleChooseAsOnLinux) {
  Dialogue d("3\r\n");
  EXPECT_EQ(choosefromlist(d.console, std::vector<std::string>{"a", "b", "c", "d"}), "c");
}

// Writes each colour change into the text, where the console shows it.
struct MarkingDialogue : Dialogue {
  explicit MarkingDialogue(const std::string& answers) : Dialogue(answers) {
    console.translateColour([this](TextColour colour) {
      // Markers are indexed by the TextColour's integer value.
      static constexpr const char* marks[] = {"<default>", "<green>", "<red>"};
      out << marks[static_cast<int>(colour)];
    });
  }
};

TEST(TranslateColourTest, EachCodeChangesTheColourBetweenItsNeighbours) {
  // "x" is refused in red before "1" is accepted. The index prints in green, and every line and
  // prompt ends with a reset to default.
  MarkingDialogue d("x\n1\n");
  choosefromlist(d.console, std::vector<std::string>{"CV4410"});
  EXPECT_EQ(d.out.str(),
            "<green>\t1<default>\tCV4410<default>\n"
            "Enter index of selection\n<default>"
            "<red>Invalid selection, try again<default>\n"
            "Enter index of selection\n<default>");
}

TEST(TranslateColourTest, OtherControlSequencesAreDropped) {
  MarkingDialogue d("");
  // Only colour codes become markers. The bold code, the code with two parameters and the
  // unfinished escape at the end leave nothing, and a reset follows the write.
  d.console.write("a\x1b[1mb\x1b[32;1mc\x1b[");
  EXPECT_EQ(d.out.str(), "abc<default>");
}

}  // namespace
}  // namespace quillon
