#include "catalogue/rx/rxModeRow.h"

namespace quillon {

#define QUILLON_RX_COLUMN(name, member) \
  Column<RxModeRow> { name, [](const RxModeRow& row) { return cellValue(row.member); } }
// Only reached through a dual-link row's own table, so `dual` is present.
#define QUILLON_RX_DUAL_COLUMN(name, member) \
  Column<RxModeRow> { name, [](const RxModeRow& row) { return cellValue(row.dual->member); } }

const std::array<Column<RxModeRow>, 39>& rxDualLinkColumns() {
  static const std::array<Column<RxModeRow>, 39> columns{{
      QUILLON_RX_DUAL_COLUMN("OriginalRxMode", originalRxMode),
      QUILLON_RX_DUAL_COLUMN("Link0_LaneRate", link0LaneRate),
      QUILLON_RX_DUAL_COLUMN("Link0_RxMode", link0RxMode),
      QUILLON_RX_DUAL_COLUMN("Link1_LaneRate", link1LaneRate),
      QUILLON_RX_DUAL_COLUMN("DualLinkMode", dualLinkMode),
      QUILLON_RX_COLUMN("JESDFramer", jesdFramer),
      QUILLON_RX_DUAL_COLUMN("Link1_RxMode", link1RxMode),
      QUILLON_RX_COLUMN("", unnamed),
      QUILLON_RX_COLUMN("TotDec", totDec),
      QUILLON_RX_COLUMN("Dual Link", dualLink),
      QUILLON_RX_COLUMN("E", E),
      QUILLON_RX_COLUMN("JESDMode", JESDMode),
      QUILLON_RX_COLUMN("SSelect", SSelect),
      QUILLON_RX_COLUMN("K", K),
      QUILLON_RX_COLUMN("M", M),
      QUILLON_RX_COLUMN("L", L),
      QUILLON_RX_COLUMN("S", S),
      QUILLON_RX_COLUMN("JTX_Lat", jtxLat),
      QUILLON_RX_COLUMN("FineDec", fineDec),
      QUILLON_RX_COLUMN("T Dec", tDec),
      QUILLON_RX_COLUMN("TXFE dual link mode", txfeDualLinkMode),
      QUILLON_RX_COLUMN("Async", async),
      QUILLON_RX_COLUMN("Total Decimation", totalDecimation),
      QUILLON_RX_COLUMN("CoarseDec", coarseDec),
      QUILLON_RX_COLUMN("RxMode", rxMode),
      QUILLON_RX_COLUMN("F Dec", fDec),
      QUILLON_RX_COLUMN("C2R", c2r),
      QUILLON_RX_COLUMN("PRD", prd),
      QUILLON_RX_COLUMN("Total_Lat", totalLat),
      QUILLON_RX_COLUMN("LaneRate", laneRate),
      QUILLON_RX_COLUMN("JESD 204 Mode", jesd204Mode),
      QUILLON_RX_COLUMN("F", F),
      QUILLON_RX_COLUMN("C Dec", cDec),
      QUILLON_RX_COLUMN("DV Verified", dvVerified),
      QUILLON_RX_COLUMN("bit repeat", bitRepeat),
      QUILLON_RX_COLUMN("MaxRate", maxRate),
      QUILLON_RX_COLUMN("NP", NP),
      QUILLON_RX_COLUMN("DDC_Lat", ddcLat),
      QUILLON_RX_COLUMN("MaxDataRate", maxDataRate),
  }};
  return columns;
}

const std::array<Column<RxModeRow>, 33>& rxSingleLinkColumns() {
  static const std::array<Column<RxModeRow>, 33> columns{{
      QUILLON_RX_COLUMN("C2R", c2r),
      QUILLON_RX_COLUMN("TotDec", totDec),
      QUILLON_RX_COLUMN("E", E),
      QUILLON_RX_COLUMN("JESDMode", JESDMode),
      QUILLON_RX_COLUMN("LaneRate", laneRate),
      QUILLON_RX_COLUMN("M", M),
      QUILLON_RX_COLUMN("K", K),
      QUILLON_RX_COLUMN("F", F),
      QUILLON_RX_COLUMN("SSelect", SSelect),
      QUILLON_RX_COLUMN("L", L),
      QUILLON_RX_COLUMN("JESDFramer", jesdFramer),
      QUILLON_RX_COLUMN("S", S),
      QUILLON_RX_COLUMN("MaxRate", maxRate),
      QUILLON_RX_COLUMN("FineDec", fineDec),
      QUILLON_RX_COLUMN("NP", NP),
      QUILLON_RX_COLUMN("Async", async),
      QUILLON_RX_COLUMN("CoarseDec", coarseDec),
      QUILLON_RX_COLUMN("RxMode", rxMode),
      QUILLON_RX_COLUMN("MaxDataRate", maxDataRate),
      QUILLON_RX_COLUMN("Total Decimation", totalDecimation),
      QUILLON_RX_COLUMN("T Dec", tDec),
      QUILLON_RX_COLUMN("F Dec", fDec),
      QUILLON_RX_COLUMN("C Dec", cDec),
      QUILLON_RX_COLUMN("JESD 204 Mode", jesd204Mode),
      QUILLON_RX_COLUMN("DV Verified", dvVerified),
      QUILLON_RX_COLUMN("TXFE dual link mode", txfeDualLinkMode),
      QUILLON_RX_COLUMN("bit repeat", bitRepeat),
      QUILLON_RX_COLUMN("PRD", prd),
      QUILLON_RX_COLUMN("Dual Link", dualLink),
      QUILLON_RX_COLUMN("JTX_Lat", jtxLat),
      QUILLON_RX_COLUMN("DDC_Lat", ddcLat),
      QUILLON_RX_COLUMN("Total_Lat", totalLat),
      QUILLON_RX_COLUMN("", unnamed),
  }};
  return columns;
}

#undef QUILLON_RX_COLUMN
#undef QUILLON_RX_DUAL_COLUMN

std::span<const Column<RxModeRow>> columnsOf(const RxModeRow& row) {
  if (row.dual) return rxDualLinkColumns();
  return rxSingleLinkColumns();
}

std::optional<CellValue> findCell(const RxModeRow& row, std::string_view name) {
  if (name == "rxBW") {
    if (!row.rxBW) return std::nullopt;
    return cellValue(*row.rxBW);
  }
  return findCell<RxModeRow>(columnsOf(row), row, name);
}

}  // namespace quillon
