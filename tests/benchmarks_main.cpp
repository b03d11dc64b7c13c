// The benchmarks' process, set up as the tool's own: the memory that a run
// frees is kept for the next.
#include <benchmark/benchmark.h>

#include "platform/platform.h"

int main(int argc, char** argv) {
  quillon::keepRunMemory();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
