// One whole scripted two-direction run in-process, catalogue build included.
#include <benchmark/benchmark.h>

#include <sstream>

#include "dialogue/run.h"
#include "platform/fakePlatform.h"

namespace quillon {
namespace {

// CV4410, 8/4/8/4, single link both ways, JESD204B, Tx 12 GSPS, Rx 3.0,
// no minimum bandwidths, lane rate 15.0, the first modes, then Exit.
constexpr const char* kAnswers = "1\n8\n4\n8\n4\n1\n1\n1\n12\n0\n2\n0\n2\n1\n1\n2\n";

void BM_WholeRun(benchmark::State& state) {
  FakePlatform platform;
  platform.variables["NO_COLOR"] = "1";
  for (auto _ : state) {
    std::istringstream in(kAnswers);
    std::ostringstream out;
    Console console(in, out);
    benchmark::DoNotOptimize(runDialogue(console, platform));
  }
}
BENCHMARK(BM_WholeRun)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillon
