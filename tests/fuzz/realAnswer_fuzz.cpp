// Fuzzing the real answer conversion: any bytes are safe, it agrees with
// strtod to the last bit on every text of digits, points, exponents and signs,
// underscores change no value, and an accepted value's printed form reads back.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzzCheck.h"
#include "numbers/answers.h"
#include "numbers/number.h"

namespace quillon::fuzz {
namespace {

bool sameReal(double a, double b) {
  return std::isnan(a) ? std::isnan(b)
                       : std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

void check(std::string_view answer) {
  const auto real = toReal(std::string(answer));
  const std::string text(trimmed(answer));

  if (!text.empty() && text.find_first_not_of("+-.eE0123456789") == std::string::npos) {
    // Within this alphabet strtod reads a whole text exactly when it is a decimal number.
    char* end = nullptr;
    const double expected = std::strtod(text.c_str(), &end);
    require(real.has_value() == (end == text.c_str() + text.size()),
            "a decimal number, and only it, converts", answer);
    if (real) require(sameReal(*real, expected), "the same double as strtod", answer);
  }
  if (real && text.find('_') != std::string::npos) {
    require(underscoresBetweenDigits(text), "underscores stand between digits", answer);
    std::string plain;
    for (char c : text)
      if (c != '_') plain += c;
    const auto without = toReal(plain);
    require(without && sameReal(*without, *real), "underscores change no value", answer);
  }
  if (real) {
    const auto back = toReal(formatReal(*real));
    require(back && sameReal(*back, *real), "the printed form reads back as the same double",
            answer);
  }
}

}  // namespace
}  // namespace quillon::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quillon::fuzz::checkAnswer(data, size, "0123456789.eE+-_ ", quillon::fuzz::check);
  return 0;
}
