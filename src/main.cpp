// Entry point of quillon-modes: the dialogue over the standard streams, and
// the settings of the process, which are made here alone.
#include <iostream>

#include "dialogue/run.h"
#include "dialogue/util/console.h"
#include "platform/platform.h"

int main() {
  using namespace quillon;
  // The standard streams keep buffers of their own rather than going through
  // C's stdio a character at a time, where a failed read looks like the end
  // of the input, and an answer may be megabytes long.
  std::ios::sync_with_stdio(false);
  keepRunMemory();
  endOnInterrupt();
  Console console(std::cin, std::cout);
  return runProgram(console, systemPlatform(), std::cerr);
}
