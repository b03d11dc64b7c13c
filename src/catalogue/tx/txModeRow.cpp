#include "catalogue/tx/txModeRow.h"

namespace quillon {

#define QUILLON_TX_COLUMN(name, member) \
  Column<TxModeRow> { name, [](const TxModeRow& row) { return cellValue(row.member); } }

const std::array<Column<TxModeRow>, 27>& txColumns() {
  static const std::array<Column<TxModeRow>, 27> columns{{
      QUILLON_TX_COLUMN("TxMode", txMode),
      QUILLON_TX_COLUMN("HwcpEn", hwcpEn),
      QUILLON_TX_COLUMN("F", F),
      QUILLON_TX_COLUMN("End-to-EndLatency(MIN)", latencyMin),
      QUILLON_TX_COLUMN("MainInterp", mainInterp),
      QUILLON_TX_COLUMN("DualLink", dualLinkNumber),
      QUILLON_TX_COLUMN("Dual Link", dualLink),
      QUILLON_TX_COLUMN("NP", NP),
      QUILLON_TX_COLUMN("NS", NS),
      QUILLON_TX_COLUMN("Coarse Int", coarseInt),
      QUILLON_TX_COLUMN("JESDMode", JESDMode),
      QUILLON_TX_COLUMN("Total Int", totalInt),
      QUILLON_TX_COLUMN("K", K),
      QUILLON_TX_COLUMN("M", M),
      QUILLON_TX_COLUMN("L", L),
      QUILLON_TX_COLUMN("N", N),
      QUILLON_TX_COLUMN("S", S),
      QUILLON_TX_COLUMN("Mode", mode),
      QUILLON_TX_COLUMN("End-to-EndLatency(MAX)", latencyMax),
      QUILLON_TX_COLUMN("ChInterp", chInterp),
      QUILLON_TX_COLUMN("TotInterp", totInterp),
      QUILLON_TX_COLUMN("LaneRate", laneRate),
      QUILLON_TX_COLUMN("Fine Int", fineInt),
      QUILLON_TX_COLUMN("MaxRate", maxRate),
      QUILLON_TX_COLUMN("JESD 204 Mode", jesd204Mode),
      QUILLON_TX_COLUMN("MaxDataRate", maxDataRate),
      QUILLON_TX_COLUMN("", unnamed),
  }};
  return columns;
}

#undef QUILLON_TX_COLUMN

std::optional<CellValue> findCell(const TxModeRow& row, std::string_view name) {
  if (name == "txBW") {
    if (!row.txBW) return std::nullopt;
    return cellValue(*row.txBW);
  }
  return findCell<TxModeRow>(txColumns(), row, name);
}

}  // namespace quillon
