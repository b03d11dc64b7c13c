// The orders in which the dialogue applies the filters: one chain per
// direction as the answers arrive, and the final chain at the chosen rates.
#pragma once

#include <utility>

#include "dialogue/limits.h"
#include "dialogue/modeLists.h"

namespace quillon {

/// A direction's whole list after its chain: lane rates computed into every
/// row, then converter count, stages, link mode, flavour, bandwidth and
/// lane-rate bounds, in that order.
TxList txFilterChain(const TxList& rows, const ProductLimits& limits);
RxList rxFilterChain(const RxList& rows, const ProductLimits& limits);

/// The final chain: every filter again on both lists, then the rows at the
/// chosen lane rate `LR` (for Rx beside Tx: at it, half or a quarter of it),
/// and at `rxLR` when one was chosen. Returns (Rx rows, Tx rows).
std::pair<RxList, TxList> filterModes(const RxList& rx, const TxList& tx,
                                      const ProductLimits& limits);

}  // namespace quillon
