// Lists of catalogue rows, and what the filters need to know of each
// direction to serve both with one implementation.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "catalogue/rx/rxModeRow.h"
#include "catalogue/tx/txModeRow.h"
#include "dialogue/limits.h"
#include "numbers/number.h"

namespace quillon {

/// A list of the run's rows. Filters return new lists of the same pointers,
/// so what is written into a row is seen through every list that holds it.
template <class Row>
using Rows = std::vector<Row*>;
using TxList = Rows<TxModeRow>;
using RxList = Rows<RxModeRow>;

/// The columns and limits that differ between Tx and Rx only in their names.
template <class Row>
struct Direction;

template <>
struct Direction<TxModeRow> {
  static std::int64_t total(const TxModeRow& row) { return row.totalInt; }
  /// The total factor that the converter-count filter reads.
  static std::int64_t countTotal(const TxModeRow& row) { return row.totalInt; }
  static std::int64_t coarse(const TxModeRow& row) { return row.coarseInt; }
  static std::int64_t fine(const TxModeRow& row) { return row.fineInt; }
  static std::optional<Number>& bandwidth(TxModeRow& row) { return row.txBW; }

  static std::int64_t fineCount(const ProductLimits& l) { return l.FDUC; }
  static std::int64_t coarseCount(const ProductLimits& l) { return l.CDUC; }
  static std::int64_t bypassCount(const ProductLimits& l) { return l.DUC_bp; }
  static Number sampleRate(const ProductLimits& l) { return l.tx_Fs; }
  static Number bandwidthMin(const ProductLimits& l) { return l.txBW_min; }
  static Number bandwidthMax(const ProductLimits& l) { return l.txBW_max; }
  static LinkMode linkMode(const ProductLimits& l) { return l.txLinkMode; }
  static constexpr double kBandwidthFactor = 0.8;
};

template <>
struct Direction<RxModeRow> {
  static std::int64_t total(const RxModeRow& row) { return row.totalDecimation; }
  static std::int64_t countTotal(const RxModeRow& row) { return row.tDec; }
  static std::int64_t coarse(const RxModeRow& row) { return row.cDec; }
  static std::int64_t fine(const RxModeRow& row) { return row.fDec; }
  static std::optional<Number>& bandwidth(RxModeRow& row) { return row.rxBW; }

  static std::int64_t fineCount(const ProductLimits& l) { return l.FDDC; }
  static std::int64_t coarseCount(const ProductLimits& l) { return l.CDDC; }
  static std::int64_t bypassCount(const ProductLimits& l) { return l.DDC_bp; }
  static Number sampleRate(const ProductLimits& l) { return l.rx_Fs; }
  static Number bandwidthMin(const ProductLimits& l) { return l.rxBW_min; }
  static Number bandwidthMax(const ProductLimits& l) { return l.rxBW_max; }
  static LinkMode linkMode(const ProductLimits& l) { return l.rxLinkMode; }
  static constexpr double kBandwidthFactor = 0.814;
};

/// The rows that `pass`, in order: the shape of every filter.
template <class Row, class Pass>
Rows<Row> keepRows(const Rows<Row>& rows, Pass pass) {
  Rows<Row> kept;
  for (Row* row : rows)
    if (pass(*row)) kept.push_back(row);
  return kept;
}

/// A list of every row of a catalogue table, in its order.
template <class Row>
Rows<Row> listOf(std::vector<Row>& table) {
  Rows<Row> rows;
  rows.reserve(table.size());
  for (Row& row : table) rows.push_back(&row);
  return rows;
}

}  // namespace quillon
