// Entry point of quillon-modes: the dialogue over the standard streams.
#include <iostream>

#include "dialogue/run.h"
#include "dialogue/util/console.h"
#include "dialogue/util/platform.h"

int main() {
  using namespace quillon;
  endOnInterrupt();
  Console console(std::cin, std::cout);
  try {
    return runDialogue(console, systemPlatform());
  } catch (const EndOfInput&) {
    std::cout.flush();
    std::cerr << "\nquillon-modes: input closed\n";
    return 1;
  }
}
