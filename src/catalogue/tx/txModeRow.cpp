/*
 * Holds the stored column order of a Tx catalogue row as 27 bindings from column name to row
 * member, and finds a row's cell by column name. The txBW value is not in that table, so the
 * row-level findCell checks for it first and sends every other name to the generic search over the
 * table.
 */
#include "catalogue/tx/txModeRow.h"

namespace quillon {
namespace {

// The order here, not the struct's member order, is the stored order. The last entry binds the
// member `unnamed` to a column named by the empty text.
constexpr std::array<Column<TxModeRow>, 27> kColumns{{
    column<&TxModeRow::txMode>("TxMode"),
    column<&TxModeRow::hwcpEn>("HwcpEn"),
    column<&TxModeRow::F>("F"),
    column<&TxModeRow::latencyMin>("End-to-EndLatency(MIN)"),
    column<&TxModeRow::mainInterp>("MainInterp"),
    column<&TxModeRow::dualLinkNumber>("DualLink"),
    column<&TxModeRow::dualLink>("Dual Link"),
    column<&TxModeRow::NP>("NP"),
    column<&TxModeRow::NS>("NS"),
    column<&TxModeRow::coarseInt>("Coarse Int"),
    column<&TxModeRow::JESDMode>("JESDMode"),
    column<&TxModeRow::totalInt>("Total Int"),
    column<&TxModeRow::K>("K"),
    column<&TxModeRow::M>("M"),
    column<&TxModeRow::L>("L"),
    column<&TxModeRow::N>("N"),
    column<&TxModeRow::S>("S"),
    column<&TxModeRow::mode>("Mode"),
    column<&TxModeRow::latencyMax>("End-to-EndLatency(MAX)"),
    column<&TxModeRow::chInterp>("ChInterp"),
    column<&TxModeRow::totInterp>("TotInterp"),
    column<&TxModeRow::laneRate>("LaneRate"),
    column<&TxModeRow::fineInt>("Fine Int"),
    column<&TxModeRow::maxRate>("MaxRate"),
    column<&TxModeRow::jesd204Mode>("JESD 204 Mode"),
    column<&TxModeRow::maxDataRate>("MaxDataRate"),
    column<&TxModeRow::unnamed>(""),
}};

}  // namespace

const std::array<Column<TxModeRow>, 27>& txColumns() { return kColumns; }

std::optional<CellValue> findCell(const TxModeRow& row, std::string_view name) {
  // txBW is tested before the table because it is not one of its columns. An unset txBW gives no
  // cell, never a default number.
  if (name == "txBW") {
    if (!row.txBW) return std::nullopt;
    return cellValue(*row.txBW);
  }
  return findCell<TxModeRow>(txColumns(), row, name);
}

}  // namespace quillon
