// A console over fixed answers, for driving questions in-process.
#pragma once

#include <sstream>
#include <string>

#include "dialogue/util/console.h"

namespace quillon {

/// The answers go in as one text; everything written comes out in `out`.
struct Dialogue {
  std::istringstream in;
  std::ostringstream out;
  Console console{in, out};
  explicit Dialogue(const std::string& answers) : in(answers) {}
};

}  // namespace quillon
