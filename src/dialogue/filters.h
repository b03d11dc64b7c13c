// The filters that narrow a direction's rows to the modes that fit the
// user's answers. Each returns a new list of the rows that pass, in order,
// and never changes the list it is given.
#pragma once

#include "dialogue/enumerations.h"
#include "dialogue/limits.h"
#include "dialogue/modeLists.h"

namespace quillon {

/// Rows whose M fits the fine, coarse and bypass converter counts.
template <class Row>
Rows<Row> filterConverterCount(const Rows<Row>& rows, const ProductLimits& limits);
inline TxList tx_filt_M(const TxList& rows, const ProductLimits& limits) {
  return filterConverterCount(rows, limits);
}
inline RxList rx_filt_M(const RxList& rows, const ProductLimits& limits) {
  return filterConverterCount(rows, limits);
}

/// Rows whose interpolation (decimation) stages fit the fine and coarse counts.
template <class Row>
Rows<Row> filterStages(const Rows<Row>& rows, const ProductLimits& limits);
inline TxList filterInterp(const TxList& rows, const ProductLimits& limits) {
  return filterStages(rows, limits);
}
inline RxList filterDec(const RxList& rows, const ProductLimits& limits) {
  return filterStages(rows, limits);
}

/// Rows of the link mode; SINGLE_AND_DUAL passes every row.
template <class Row>
Rows<Row> filterLinkMode(const Rows<Row>& rows, LinkMode mode);

/// Rows of the flavour; JESD204B_AND_JESD204C passes every row, whatever its
/// flavour text.
template <class Row>
Rows<Row> filterJesdMode(const Rows<Row>& rows, JesdMode mode);

/// Rows whose bandwidth at the sample rate reaches the minimum; writes each
/// passing row's bandwidth, capped at the device's maximum.
template <class Row>
Rows<Row> filterMinBandwidth(const Rows<Row>& rows, const ProductLimits& limits);
inline TxList tx_minBW(const TxList& rows, const ProductLimits& limits) {
  return filterMinBandwidth(rows, limits);
}
inline RxList rx_minBW(const RxList& rows, const ProductLimits& limits) {
  return filterMinBandwidth(rows, limits);
}

/// Rows whose rate after coarse interpolation (decimation) is at most
/// 1.5 GSPS, or whose fine factor is 1.
template <class Row>
Rows<Row> filter1p5Gsps(const Rows<Row>& rows, const ProductLimits& limits);

}  // namespace quillon
