// What one request for the Tx catalogue costs: a run asks for it once, a restarted run again.
#include <benchmark/benchmark.h>

#include "catalogue/tx/txLinkLatency.h"

namespace {

void BM_TxLinkTable(benchmark::State& state) {
  for (auto _ : state) {
    auto rows = quillon::txLinkTable();
    benchmark::DoNotOptimize(rows.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 1121);
}
BENCHMARK(BM_TxLinkTable);

}  // namespace
