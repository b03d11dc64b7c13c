// A long session in one process: the worked case answered "Restart" 999 times
// and then "Exit", with the time of each run and the memory the session holds.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <cstddef>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

#include "dialogue/run.h"
#include "dialogue/session.h"

namespace quillon {
namespace {

constexpr int kRuns = 1000;
constexpr int kEarlyRun = 10;

// The answers of the worked transcript, the last of which chooses "Exit".
std::string workedCase() {
  std::ifstream file(QUILLON_E2E_DIR "/typical_run.in", std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The worked case `runs` times over, each but the last followed by "Restart".
std::string sessionAnswers(int runs) {
  const std::string once = workedCase();
  const std::string exit = "2\n";
  if (once.size() < exit.size() || once.compare(once.size() - exit.size(), exit.size(), exit) != 0)
    return {};
  const std::string_view questions(once.data(), once.size() - exit.size());
  std::string answers;
  for (int run = 1; run < runs; ++run) (answers += questions) += "1\n";
  return (answers += questions) += exit;
}

// A timing of the wrong session would mislead; throwing also fails the brief
// run of the benchmarks among the tests, which a skipped benchmark would not.
void require(bool holds, const char* what) {
  if (!holds) throw std::logic_error(std::string("session benchmark: not so: ") + what);
}

// Bytes the allocator has handed out and not yet taken back, small and large.
double heapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}

double peakResidentBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) * 1024.0;  // kilobytes on Linux
}

void BM_Session(benchmark::State& state) {
  const std::string answers = sessionAnswers(kRuns);
  require(!answers.empty(), "the worked case ends with Exit");
  double heapAfterEarlyRun = 0.0;
  double heapAfterLastRun = 0.0;
  for (auto _ : state) {
    // Run 11 starting means run 10 is over and everything it made is gone.
    SessionPlatform platform([&heapAfterEarlyRun](int run) {
      if (run == kEarlyRun + 1) heapAfterEarlyRun = heapInUse();
    });
    std::istringstream in(answers);
    DiscardingStream out;
    Console console(in, out);
    const int status = runDialogue(console, platform);
    heapAfterLastRun = heapInUse();
    require(status == 0 && platform.runs() == kRuns && in.peek() == std::char_traits<char>::eof(),
            "the session runs the worked case 1,000 times and ends with Exit");
  }
  using C = benchmark::Counter;
  state.counters["time_per_run"] = C(kRuns, C::kIsIterationInvariantRate | C::kInvert);
  state.counters["peak_rss"] = C(peakResidentBytes(), C::kDefaults, C::kIs1024);
  state.counters["heap_after_run_10"] = C(heapAfterEarlyRun, C::kDefaults, C::kIs1024);
  state.counters["heap_after_run_1000"] = C(heapAfterLastRun, C::kDefaults, C::kIs1024);
}
BENCHMARK(BM_Session)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillon
