// Entry point of quillon-modes: the dialogue over the standard streams.
#include <iostream>

#include "dialogue/limits.h"
#include "dialogue/util/banner.h"
#include "dialogue/util/console.h"
#include "dialogue/util/platform.h"
#include "dialogue/util/questions.h"

int main() {
  using namespace quillon;
  endOnInterrupt();
  Console console(std::cin, std::cout);
  try {
    openprintstatement(console, systemPlatform());
    console.line("Please select product");
    choosefromlist(console, std::vector<std::string>(SUPPORTED_PRODUCTS.begin(), SUPPORTED_PRODUCTS.end()));
  } catch (const EndOfInput&) {
    std::cout.flush();
    std::cerr << "\nquillon-modes: input closed\n";
    return 1;
  }
  return 0;
}
