#include "dialogue/run.h"

#include <ostream>
#include <string>
#include <vector>

#include "dialogue/filterChains.h"
#include "dialogue/modeChoice.h"
#include "dialogue/questionFlow.h"
#include "dialogue/util/modePrinting.h"
#include "dialogue/util/questions.h"

namespace quillon {

RunEnd masterloop(Console& console, Platform& platform) {
  auto run = prompts(console, platform);
  if (!run) return RunEnd::NoChannels;
  const ProductLimits& limits = run->limits;
  const auto [rx, tx] = filterModes(run->candidates.rx, run->candidates.tx, limits);
  // Tx is tested first, so a run shows at most one of the two messages.
  if (limits.tx_en && tx.empty()) {
    console.line("There are no compatible Tx modes of operation, loosen constraints and try again");
    return RunEnd::Done;
  }
  if (limits.rx_en && rx.empty()) {
    console.line("There are no compatible Rx modes of operation, loosen constraints and try again");
    return RunEnd::Done;
  }
  const TxModeRow* txMode = limits.tx_en ? txModeChoice(console, tx) : nullptr;
  const RxModeRow* rxMode = limits.rx_en ? rxModeChoice(console, rx) : nullptr;
  SPI_dump(console, rxMode, txMode);
  return RunEnd::Done;
}

int runDialogue(Console& console, Platform& platform) {
  for (;;) {
    if (masterloop(console, platform) == RunEnd::NoChannels) return 0;
    console.line("Script complete");
    if (choosefromlist(console, std::vector<std::string>{"Restart", "Exit"}) == "Exit") return 0;
  }
}

int runProgram(Console& console, Platform& platform, std::ostream& errors) {
  try {
    try {
      const int status = runDialogue(console, platform);
      console.flush();
      return status;
    } catch (const InputStopped&) {
      // Ctrl-C can cut a read short, and then the end is its own. A read
      // flushes the output first, so nothing waits to be written here.
      if (!platform.inputInterrupted()) throw;
      errors << kInterrupted;
      return 130;
    }
  } catch (const OutputFailed& failed) {
    errors << "quillon-modes: " << failed.what() << '\n';
    return 1;
  } catch (const ConsoleError& ended) {
    // The question that waited has no line break of its own.
    errors << "\nquillon-modes: " << ended.what() << '\n';
    return 1;
  }
}

}  // namespace quillon
