// The two direction chains, and the final chain, on the worked CV4410 case,
// each iteration on fresh catalogue rows whose build is not timed.
#include <benchmark/benchmark.h>

#include <optional>

#include "dialogue/filterChains.h"
#include "dialogue/laneRates.h"
#include "dialogue/questionFlow.h"

namespace quillon {
namespace {

ProductLimits workedCase() {
  ProductLimits l = limits("CV4410");
  l.FDUC = l.FDDC = 8;
  l.CDUC = l.CDDC = 4;
  l.txLinkMode = l.rxLinkMode = LinkMode::SINGLE;
  l.JESD204 = JesdMode::JESD204B;
  l.tx_Fs = 12.0;
  l.rx_Fs = 3.0;
  l.txBW_min = l.rxBW_min = 0.0;
  return l;
}

void BM_DirectionChains(benchmark::State& state) {
  const ProductLimits l = workedCase();
  std::optional<Candidates> candidates;
  for (auto _ : state) {
    // Fresh rows every time, made and freed while the clock stands.
    state.PauseTiming();
    candidates.reset();
    candidates.emplace(load(l));
    state.ResumeTiming();
    const TxList tx = txFilterChain(candidates->tx, l);
    const RxList rx = rxFilterChain(candidates->rx, l);
    benchmark::DoNotOptimize(LR_List(tx, l));
    benchmark::DoNotOptimize(LR_List(rx, l));
  }
}
BENCHMARK(BM_DirectionChains)->Unit(benchmark::kMicrosecond);

void BM_FilterModes(benchmark::State& state) {
  ProductLimits l = workedCase();
  Candidates candidates = load(l);
  const TxList tx = txFilterChain(candidates.tx, l);
  const RxList rx = rxFilterChain(candidates.rx, l);
  l.LR = 15.0;
  for (auto _ : state) benchmark::DoNotOptimize(filterModes(rx, tx, l));
}
BENCHMARK(BM_FilterModes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillon
