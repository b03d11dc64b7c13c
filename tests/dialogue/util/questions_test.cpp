/*
 * Tests that drive promptWithRange and choosefromlist through a Dialogue, which feeds the given
 * answer text to a Console and captures everything written to d.out. Each case checks both the
 * value returned and the exact transcript. After each rejected answer the prompt repeats, preceded
 * by either an invalid-input line or a range message naming the answer and the limits. Whole
 * answers are read by default and real ones when asReal is passed. Colour tests switch the console
 * to Colour::AutoReset and expect escape codes, while a console never switched shows none, and
 * running out of answers throws EndOfInput.
 */
#include "dialogue/util/questions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "dialogue/util/dialogue.h"

namespace quillon {
namespace {

// The tag passed by the whole-number cases; it follows the rejected answer in each range message.
const std::string kDacs = "Digital to Analog Converters";

TEST(PromptWithRangeTest, WholeAnswersInRange) {
  struct Case {
    const char* answers;
    std::int64_t value;
    const char* output;
  };
  // Accepted forms include a plus sign, surrounding spaces, an underscore between digits and minus
  // zero, while 7.0 is invalid for a whole answer. A rejected answer is echoed in its printed
  // form, so 1_000 reappears as 1000, and an answer too large for 64 bits is still reported as out
  // of range rather than invalid.
  const Case cases[] = {
      {"+7\n", 7, "Q?"},
      {" 7 \n", 7, "Q?"},
      {"0_7\n", 7, "Q?"},
      {"-0\n", 0, "Q?"},
      {"8\n", 8, "Q?"},
      {"7.0\n3\n", 3, "Q?Invalid input, try again\nQ?"},
      {"9\n8\n", 8, "Q?9 Digital to Analog Converters is not within the limits of 0 and 8\nQ?"},
      {"1_000\n1\n", 1,
       "Q?1000 Digital to Analog Converters is not within the limits of 0 and 8\nQ?"},
      {"123456789012345678901234567890\n1\n", 1,
       "Q?123456789012345678901234567890 Digital to Analog Converters is not within the limits "
       "of 0 and 8\nQ?"},
      {"-1\n\n0\n", 0,
       "Q?-1 Digital to Analog Converters is not within the limits of 0 and 8\n"
       "Q?Invalid input, try again\nQ?"},
  };
  // Each case gets a fresh Dialogue so transcripts never mix; the answer text labels a failing
  // case.
  for (const auto& c : cases) {
    Dialogue d(c.answers);
    EXPECT_EQ(promptWithRange(d.console, "Q?", 0, 8, kDacs), c.value) << c.answers;
    EXPECT_EQ(d.out.str(), c.output) << c.answers;
  }
}

TEST(PromptWithRangeTest, AnswersOfAnyBytesAndLengthAreAskedAgain) {
  // A run of 1048576 sevens shows that an answer of any length is read whole and echoed whole in
  // the range message.
  const std::string megabyte(1 << 20, '7');
  struct Case {
    std::string answer;
    std::string message;
  };
  const Case cases[] = {
      {megabyte, megabyte + " " + kDacs + " is not within the limits of 0 and 8\n"},
      {std::string(1 << 20, '\xff'), "Invalid input, try again\n"},
      {std::string(1 << 20, '\0'), "Invalid input, try again\n"},
      {std::string("7\0", 2), "Invalid input, try again\n"},
      {"\xc3\x28", "Invalid input, try again\n"},  // not UTF-8
  };
  for (const auto& c : cases) {
    // The trailing 3 is accepted, so each case ends after exactly one rejection.
    Dialogue d(c.answer + "\n3\n");
    EXPECT_EQ(promptWithRange(d.console, "Q?", 0, 8, kDacs), 3);
    // EXPECT_TRUE makes a failure report only the answer's size, not the megabyte strings.
    EXPECT_TRUE(d.out.str() == "Q?" + c.message + "Q?") << c.answer.size() << " bytes";
  }
}

TEST(PromptWithRangeTest, RealAnswersKeepTheirKindInTheRangeMessage) {
  struct Case {
    Number lower, upper;
    const char* tag;
    const char* answers;
    double value;
    const char* output;
  };
  // Rejected reals are echoed as reals: 13 comes back as 13.0, 1e20 as 1e+20, -nan as nan and
  // 1e999 as inf, while the limits print as 2.9 and 12. NaN is rejected as out of range, and a
  // comma as the decimal mark is invalid input.
  const Case cases[] = {
      {2.9, 12, "(GSPS) Tx Sample Rate ", "13\n12\n", 12.0,
       "Q\n13.0 (GSPS) Tx Sample Rate  is not within the limits of 2.9 and 12\nQ\n"},
      {2.9, 12, "(GSPS) Tx Sample Rate ", "2.9\n", 2.9, "Q\n"},
      {0, 600, "MHz", "nan\n-nan\n-inf\n1e20\n1e999\n0\n", 0.0,
       "Q\nnan MHz is not within the limits of 0 and 600\n"
       "Q\nnan MHz is not within the limits of 0 and 600\n"
       "Q\n-inf MHz is not within the limits of 0 and 600\n"
       "Q\n1e+20 MHz is not within the limits of 0 and 600\n"
       "Q\ninf MHz is not within the limits of 0 and 600\nQ\n"},
      {0, 600, "MHz", "1,5\n600\n", 600.0, "Q\nInvalid input, try again\nQ\n"},
  };
  for (const auto& c : cases) {
    Dialogue d(c.answers);
    // The prompt ends in a newline, so each message starts on its own line.
    EXPECT_EQ(promptWithRange(d.console, "Q\n", c.lower, c.upper, c.tag, asReal), c.value);
    EXPECT_EQ(d.out.str(), c.output) << c.answers;
  }
}

// -0.0 compares equal to the lower limit 0 and comes back with its sign bit kept and no message
// written.
TEST(PromptWithRangeTest, NegativeZeroEqualsTheLowerLimit) {
  Dialogue d("-0.0\n");
  const double value = promptWithRange(d.console, "Q", 0, 600, "MHz", asReal);
  EXPECT_TRUE(std::signbit(value));
  EXPECT_EQ(d.out.str(), "Q");
}

// Once 9 is rejected there is no answer left, so the question throws instead of returning; empty
// input throws on the first read.
TEST(PromptWithRangeTest, EndOfInputEndsTheQuestion) {
  Dialogue d("9\n");
  EXPECT_THROW(promptWithRange(d.console, "Q", 0, 8, kDacs), EndOfInput);
  Dialogue empty("");
  EXPECT_THROW(promptWithRange(empty.console, "Q", 0, 600, "MHz", asReal), EndOfInput);
}

TEST(ChooseFromListTest, RepeatsOnlyTheIndexQuestion) {
  const std::vector<std::string> items{"a", "b", "c", "d", "e", "f", "g"};
  // Of 0, 8, -1, an empty line, "two" and a padded 3, only the last lies in 1..7. Each rejection
  // repeats the index question but not the list, and index 3, counted from 1, picks c.
  Dialogue d("0\n8\n-1\n\ntwo\n 3 \n");
  EXPECT_EQ(choosefromlist(d.console, items), "c");
  std::string expected;
  for (std::size_t i = 0; i < items.size(); ++i)
    expected += "\t" + std::to_string(i + 1) + "\t" + items[i] + "\n";
  expected += "Enter index of selection\n";
  for (int i = 0; i < 5; ++i)
    expected += "Invalid selection, try again\nEnter index of selection\n";
  EXPECT_EQ(d.out.str(), expected);
}

TEST(ChooseFromListTest, ReturnsTheRealItself) {
  Dialogue d("2\n");
  // The chosen double itself is returned, and the list prints the items as 10.0 and 15.0.
  EXPECT_EQ(choosefromlist(d.console, std::vector<double>{10.0, 15.0}), 15.0);
  EXPECT_EQ(d.out.str(), "\t1\t10.0\n\t2\t15.0\nEnter index of selection\n");
}

TEST(ChooseFromListTest, AnswerTooLongForAnIndexIsInvalid) {
  // An index beyond 64 bits gets the same invalid-selection message as any other bad index.
  Dialogue d("99999999999999999999999\n1\n");
  EXPECT_EQ(choosefromlist(d.console, std::vector<std::string>{"only"}), "only");
  EXPECT_NE(d.out.str().find("Invalid selection, try again\n"), std::string::npos);
}

TEST(ColourTest, ExactBytesWithColourOn) {
  Dialogue d("x\n1\n");
  d.console.setColour(Colour::AutoReset);
  choosefromlist(d.console, std::vector<std::string>{"CV4410"});
  // With AutoReset, each piece written here is followed by a reset code, including the prompt and
  // the plain item text, and the rejection line alone carries a colour code.
  EXPECT_EQ(d.out.str(),
            "\x1b[32m\t1\x1b[0m\tCV4410\x1b[0m\n"
            "Enter index of selection\n\x1b[0m"
            "\x1b[31mInvalid selection, try again\x1b[0m\n"
            "Enter index of selection\n\x1b[0m");
}

TEST(ColourTest, EveryErrorLineIsRed) {
  const std::string red = "\x1b[31m";
  const std::string reset = "\x1b[0m";
  struct Case {
    const char* answers;
    bool real;
    std::string error;
  };
  const Case cases[] = {
      {"9\n1\n", false, "9 " + kDacs + " is not within the limits of 0 and 8"},
      {"x\n1\n", false, "Invalid input, try again"},
      {"13\n3\n", true, "13.0 (GSPS) Tx Sample Rate  is not within the limits of 2.9 and 12"},
  };
  for (const auto& c : cases) {
    Dialogue d(c.answers);
    d.console.setColour(Colour::AutoReset);
    if (c.real)
      promptWithRange(d.console, "Q?", 2.9, 12, "(GSPS) Tx Sample Rate ", asReal);
    else
      promptWithRange(d.console, "Q?", 0, 8, kDacs);
    // Expected order: the prompt and a reset, then the error in red closed by its own reset before
    // the newline, then the prompt and a reset again.
    EXPECT_EQ(d.out.str(), "Q?" + reset + red + c.error + reset + "\nQ?" + reset) << c.answers;
  }
}

TEST(ColourTest, NoCodeReachesAStrippedConsole) {
  Dialogue d("x\n9\n1\n1\n");
  promptWithRange(d.console, "Q", 0, 8, kDacs);
  choosefromlist(d.console, std::vector<std::string>{"CV4410"});
  // Without setColour, none of the console's three codes, and no escape byte at all, reaches the
  // output.
  for (auto code : {GREEN, RED, RESET}) EXPECT_EQ(d.out.str().find(code), std::string::npos);
  EXPECT_EQ(d.out.str().find('\x1b'), std::string::npos);
}

}  // namespace
}  // namespace quillon
