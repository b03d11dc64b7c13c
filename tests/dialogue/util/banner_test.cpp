/*
 * Tests the console preparation: resizing the active window, choosing how colour codes are
 * handled, and printing the opening banner. Each test sets FakePlatform's variables, terminal,
 * colourCodes or hasWindow fields. It then compares the platform's recorded call log, the
 * console's colour mode or the written text with what is expected.
 */
#include "dialogue/util/banner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/fakePlatform.h"

namespace quillon {
namespace {

using Calls = std::vector<std::string>;

TEST(ResizeWindowTest, WidensByCommandAndKeepsTheFormerHeight) {
  // With VSCODE_DEBUG absent or empty, a mode con command widens the window, then the width is set
  // to 1600 and the height read before the command, 600, is kept. Any non-empty value, even "0",
  // skips the command and sets the size back to 800x600.
  const Calls resized = {"activeWindow", "windowSize", "runCommand mode con: cols=200 lines=2000",
                         "windowSize", "setWindowSize 1600x600"};
  const Calls unchanged = {"activeWindow", "windowSize", "windowSize", "setWindowSize 800x600"};
  struct Case {
    const char* name;
    std::optional<std::string> vscodeDebug;
    Calls expected;
  };
  const Case cases[] = {
      {"absent", std::nullopt, resized},
      {"empty", "", resized},
      {"set", "1", unchanged},
      {"set to zero", "0", unchanged},
  };
  for (const auto& c : cases) {
    FakePlatform platform;
    if (c.vscodeDebug) platform.variables["VSCODE_DEBUG"] = *c.vscodeDebug;
    resizeWindow(platform);
    EXPECT_EQ(platform.calls, c.expected) << c.name;
  }
}

// With no active window, the first query is the only call made.
TEST(ResizeWindowTest, DoesNothingWithoutAnActiveWindow) {
  FakePlatform platform;
  platform.hasWindow = false;
  resizeWindow(platform);
  EXPECT_EQ(platform.calls, Calls{"activeWindow"});
}

TEST(EnableColorOutputTest, FollowsNoColorAndTheKindOfOutput) {
  struct Case {
    std::optional<std::string> noColor;
    bool terminal;
    bool codes;  // whether the terminal can interpret colour codes
    Colour expected;
  };
  // Any non-empty NO_COLOR, including "0", strips colour, while an empty one counts as unset.
  // Output that is not a terminal is always stripped, and a terminal without code support gets
  // Translate.
  const Case cases[] = {
      {std::nullopt, true, true, Colour::AutoReset},
      {"", true, true, Colour::AutoReset},
      {"0", true, true, Colour::Strip},
      {"1", true, true, Colour::Strip},
      {std::nullopt, false, true, Colour::Strip},
      {std::nullopt, true, false, Colour::Translate},
      {"1", true, false, Colour::Strip},
      {std::nullopt, false, false, Colour::Strip},
  };
  for (const auto& c : cases) {
    FakePlatform platform;
    platform.terminal = c.terminal;
    platform.colourCodes = c.codes;
    if (c.noColor) platform.variables["NO_COLOR"] = *c.noColor;
    std::istringstream in;
    std::ostringstream out;
    Console console(in, out);
    enableColorOutput(console, platform);
    EXPECT_EQ(console.colour(), c.expected)
        << c.noColor.value_or("(absent)") << c.terminal << c.codes;
  }
}

// In Translate mode the RED code is taken out of the text and sent as setTextColour Red, then the
// colour returns to Default at the end of the line. The enableColourCodes call comes before both.
TEST(EnableColorOutputTest, TranslatedColourReachesThePlatform) {
  FakePlatform platform;
  platform.colourCodes = false;
  std::istringstream in;
  std::ostringstream out;
  Console console(in, out);
  enableColorOutput(console, platform);
  console.line(std::string(RED) + "Invalid selection, try again");
  EXPECT_EQ(out.str(), "Invalid selection, try again\n");
  EXPECT_EQ(platform.calls,
            (Calls{"enableColourCodes", "setTextColour Red", "setTextColour Default"}));
}

TEST(OpenPrintStatementTest, PreparesTheConsoleThenPrintsTheBanner) {
  FakePlatform platform;
  platform.variables["NO_COLOR"] = "1";
  std::istringstream in;
  std::ostringstream out;
  Console console(in, out);
  openprintstatement(console, platform);
  const std::string stars(58, '*');
  EXPECT_EQ(out.str(), stars + "\n" +
                           "Quillon Tessaly\n"
                           "Applies to CV4410 CV4420 CV4630 CV4650 CV4270 CV4290 CV4170 \n"
                           "\n"
                           "Corvane Inc\n"
                           "Revision date Mar 2022 \n"
                           "Revision PrG\n"
                           "A series of prompts will help narrow down the usable \n"
                           "JESD204 modes supported by the Quillon platform.\n" +
                           stars + "\n");
  // The window is resized before anything is printed, so the platform's first call is the window
  // query.
  EXPECT_EQ(platform.calls.front(), "activeWindow");
}

}  // namespace
}  // namespace quillon
