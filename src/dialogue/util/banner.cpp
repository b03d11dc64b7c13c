/*
 * Readies the console and prints the banner. resizeWindow widens the window with a console
 * command, then restores the earlier height. enableColorOutput picks one of the three colour
 * modes. openprintstatement calls both of them before its first line.
 */
#include "dialogue/util/banner.h"

#include <string>
#include <string_view>

#include "dialogue/limits.h"

namespace quillon {

void resizeWindow(Platform& platform) {
  const auto window = platform.activeWindow();
  // With no active window, no size is read and no command runs.
  if (!window) return;
  // The command sets the width; the window keeps the height it had.
  const int height = platform.windowSize(*window).height;
  if (platform.environment("VSCODE_DEBUG").empty())
    platform.runCommand("mode con: cols=200 lines=2000");
  // The width is read after the command, so it is the new width.
  const int width = platform.windowSize(*window).width;
  platform.setWindowSize(*window, {width, height});
}

void enableColorOutput(Console& console, Platform& platform) {
  if (!platform.environment("NO_COLOR").empty() || !platform.outputIsTerminal()) {
    console.setColour(Colour::Strip);
    return;
  }
  // When codes cannot be enabled, the console turns each code into a platform colour call.
  if (platform.enableColourCodes()) {
    console.setColour(Colour::AutoReset);
  } else {
    console.translateColour([&platform](TextColour colour) { platform.setTextColour(colour); });
  }
}

void openprintstatement(Console& console, Platform& platform) {
  resizeWindow(platform);
  enableColorOutput(console, platform);
  constexpr std::string_view stars = "**********************************************************";
  std::string products = "Applies to ";
  // Each product is followed by one blank, so the line ends in a blank before its line break.
  for (auto product : SUPPORTED_PRODUCTS) (products += product) += ' ';
  console.line(stars);
  console.line("Quillon Tessaly");
  console.line(products + "\n");
  console.line("Corvane Inc");
  console.line("Revision date Mar 2022 ");
  console.line("Revision PrG");
  console.line("A series of prompts will help narrow down the usable ");
  console.line("JESD204 modes supported by the Quillon platform.");
  console.line(stars);
}

}  // namespace quillon
