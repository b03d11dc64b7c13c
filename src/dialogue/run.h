// The frame of the program: one run of the dialogue, and the loop that
// restarts it until the user exits.
#pragma once

#include <ostream>

#include "dialogue/util/console.h"
#include "platform/platform.h"

namespace quillon {

/// How a run ended.
enum class RunEnd {
  Done,        // after the printout or a "no compatible modes" message
  NoChannels,  // no direction enabled: the program ends
};

/// One run: the questions, the final filtering, the mode choices, the printout.
RunEnd masterloop(Console& console, Platform& platform);

/// Runs until the user chooses "Exit"; returns the program's exit status.
int runDialogue(Console& console, Platform& platform);

/// The whole program: runDialogue, then everything it wrote handed to the
/// output. Returns the exit status, which is 1 with a message on `errors` when
/// the input ends or a read or write fails, and 130 when Ctrl-C stopped the
/// input.
int runProgram(Console& console, Platform& platform, std::ostream& errors);

}  // namespace quillon
