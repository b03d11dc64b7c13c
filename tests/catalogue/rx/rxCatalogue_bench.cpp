// The cost of building the Rx catalogue, which every run of the dialogue pays
// once for each table.
#include <benchmark/benchmark.h>

#include "catalogue/rx/rxDualLinkLatency2.h"
#include "catalogue/rx/rxSingleLinkLatency2.h"

namespace quillon {
namespace {

void BM_RxSingleLinkTable(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(rxSingleLinkTable());
}
BENCHMARK(BM_RxSingleLinkTable)->Unit(benchmark::kMicrosecond);

void BM_RxDualLinkTable(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(rxDualLinkTable());
}
BENCHMARK(BM_RxDualLinkTable)->Unit(benchmark::kMicrosecond);

// What a run asks for: both tables, one call each.
void BM_RxCatalogue(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(rxDualLinkTable());
    benchmark::DoNotOptimize(rxSingleLinkTable());
  }
}
BENCHMARK(BM_RxCatalogue)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillon
