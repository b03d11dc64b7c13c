#include "dialogue/filterChains.h"

#include "dialogue/filters.h"
#include "dialogue/laneRates.h"

namespace quillon {
namespace {

// The filters every chain runs, from the converter count to the bounds.
template <class Row>
Rows<Row> directionFilters(const Rows<Row>& rows, const ProductLimits& limits) {
  Rows<Row> kept = filterConverterCount(rows, limits);
  kept = filterStages(kept, limits);
  kept = filterLinkMode(kept, Direction<Row>::linkMode(limits));
  kept = filterJesdMode(kept, limits.JESD204);
  kept = filterMinBandwidth(kept, limits);
  return filterValidLR(kept);
}

}  // namespace

TxList txFilterChain(const TxList& rows, const ProductLimits& limits) {
  calculateLaneRate(rows, limits);
  return directionFilters(rows, limits);
}

RxList rxFilterChain(const RxList& rows, const ProductLimits& limits) {
  calculateLaneRate(rows, limits);
  return directionFilters(rows, limits);
}

std::pair<RxList, TxList> filterModes(const RxList& rx, const TxList& tx,
                                      const ProductLimits& limits) {
  // The lists never share a row, so the Tx steps and the Rx steps may run one
  // list after the other instead of interleaved.
  TxList txKept = filterLrExactMatch(directionFilters(tx, limits), limits.LR);
  RxList rxKept = directionFilters(rx, limits);
  rxKept =
      limits.tx_en ? filterLrIsMultiple(rxKept, limits.LR) : filterLrExactMatch(rxKept, limits.LR);
  if (limits.rxLR && *limits.rxLR != 0) rxKept = filterLrExactMatch(rxKept, Number(*limits.rxLR));
  return {std::move(rxKept), std::move(txKept)};
}

}  // namespace quillon
