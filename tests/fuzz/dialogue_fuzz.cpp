// Fuzzing a whole dialogue in-process: any bytes as the answers, NUL, invalid
// UTF-8 and lines of any length included. The dialogue ends with "Exit", with
// no channels, or when the answers run out, and never crashes, hangs or leaks.
#include <cstdint>
#include <sstream>
#include <string>

#include "dialogue/run.h"
#include "dialogue/session.h"
#include "fuzzCheck.h"

namespace {

// Enough restarts to cross from run to run many times; every further run
// would take the time of a whole run and show nothing new.
constexpr int kMostRuns = 50;
struct EnoughRuns {};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillon;
  const std::string_view answers(reinterpret_cast<const char*>(data), size);
  std::istringstream in{std::string(answers)};
  DiscardingStream out;
  Console console(in, out);
  SessionPlatform platform([](int run) {
    if (run > kMostRuns) throw EnoughRuns{};
  });
  try {
    fuzz::require(runDialogue(console, platform) == 0, "the dialogue ends with status 0", answers);
  } catch (const EndOfInput&) {
    fuzz::require(in.eof(), "the input closes only once every answer is read", answers);
  } catch (const EnoughRuns&) {
  }
  return 0;
}
