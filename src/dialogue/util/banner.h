// The first step of every run: the console prepared, then the banner.
#pragma once

#include "dialogue/util/console.h"
#include "platform/platform.h"

namespace quillon {

/// Sets the console to 200 columns by a console command (unless VSCODE_DEBUG
/// is non-empty), then gives the window back the height it had before.
void resizeWindow(Platform& platform);

/// Sets up the colour filter: codes stripped when NO_COLOR is non-empty or the
/// output is no terminal, else passed with a reset after every write, or
/// translated into the platform's text colours where the terminal needs that.
/// The console then calls on `platform`, which must outlive it.
void enableColorOutput(Console& console, Platform& platform);

/// resizeWindow, enableColorOutput, then the nine banner lines.
void openprintstatement(Console& console, Platform& platform);

}  // namespace quillon
