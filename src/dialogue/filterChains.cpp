#include "dialogue/filterChains.h"

#include "dialogue/filters.h"
#include "dialogue/laneRates.h"

namespace quillon {
namespace {

// The filters both chains share, from the converter count to the bounds.
TxList txFilters(const TxList& rows, const ProductLimits& limits) {
  TxList kept = tx_filt_M(rows, limits);
  kept = filterInterp(kept, limits);
  kept = filterLinkMode(kept, limits.txLinkMode);
  kept = filterJesdMode(kept, limits.JESD204);
  kept = tx_minBW(kept, limits);
  return filterValidLR(kept);
}

RxList rxFilters(const RxList& rows, const ProductLimits& limits) {
  RxList kept = rx_filt_M(rows, limits);
  kept = filterDec(kept, limits);
  kept = filterLinkMode(kept, limits.rxLinkMode);
  kept = filterJesdMode(kept, limits.JESD204);
  kept = rx_minBW(kept, limits);
  return filterValidLR(kept);
}

}  // namespace

TxList txFilterChain(const TxList& rows, const ProductLimits& limits) {
  calculateLaneRate(rows, limits);
  return txFilters(rows, limits);
}

RxList rxFilterChain(const RxList& rows, const ProductLimits& limits) {
  calculateLaneRate(rows, limits);
  return rxFilters(rows, limits);
}

std::pair<RxList, TxList> filterModes(const RxList& rx, const TxList& tx,
                                      const ProductLimits& limits) {
  // The lists never share a row, so the Tx steps and the Rx steps may run one
  // list after the other instead of interleaved.
  TxList txKept = filterLrExactMatch(txFilters(tx, limits), limits.LR);
  RxList rxKept = rxFilters(rx, limits);
  rxKept = limits.tx_en ? filterLrIsMultiple(rxKept, limits.LR)
                        : filterLrExactMatch(rxKept, limits.LR);
  if (limits.rxLR && *limits.rxLR != 0) rxKept = filterLrExactMatch(rxKept, Number(*limits.rxLR));
  return {std::move(rxKept), std::move(txKept)};
}

}  // namespace quillon
