// One receive-side (ADC, JESD204 framer) link mode of the catalogue.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "catalogue/cell.h"
#include "numbers/number.h"

namespace quillon {

/// The six columns that only a dual-link row has.
struct RxDualLinkColumns {
  std::int64_t originalRxMode = 0;  // OriginalRxMode
  std::int64_t link0LaneRate = 0;   // Link0_LaneRate
  std::int64_t link0RxMode = 0;     // Link0_RxMode
  std::int64_t link1LaneRate = 0;   // Link1_LaneRate
  std::int64_t dualLinkMode = 0;    // DualLinkMode
  std::int64_t link1RxMode = 0;     // Link1_RxMode
};

/// An Rx catalogue row of either table: one member per column, typed by its
/// cell's kind; the comment names the column. The columns the dialogue reads
/// come first, so a pass over a list touches few cache lines of each row; the
/// column tables give the stored order. `dual` holds the dual-link-only columns
/// and is absent in a single-link row.
struct RxModeRow {
  Number laneRate;                   // LaneRate: whole Mbps as built, real Gbps once computed
  std::optional<Number> rxBW;        // rxBW, absent until the bandwidth filter passes the row
  std::int64_t M = 0;                // M
  std::int64_t L = 0;                // L
  std::int64_t NP = 0;               // NP
  std::int64_t totalDecimation = 0;  // Total Decimation
  std::int64_t tDec = 0;             // T Dec
  std::int64_t cDec = 0;             // C Dec
  std::int64_t fDec = 0;             // F Dec
  bool dualLink = false;             // Dual Link
  Text jesd204Mode;                  // JESD 204 Mode
  std::int64_t F = 0;                // F
  std::int64_t S = 0;                // S
  std::int64_t K = 0;                // K
  Text async;                        // Async: the text "True" or "False"

  std::optional<RxDualLinkColumns> dual;
  Text jesdFramer;                // JESDFramer
  Text unnamed;                   // the column whose name is the empty text
  std::int64_t totDec = 0;        // TotDec
  std::int64_t E = 0;             // E
  std::int64_t JESDMode = 0;      // JESDMode
  std::int64_t SSelect = 0;       // SSelect
  TextOrWhole jtxLat;             // JTX_Lat
  std::int64_t fineDec = 0;       // FineDec
  bool txfeDualLinkMode = false;  // TXFE dual link mode
  std::int64_t coarseDec = 0;     // CoarseDec
  std::int64_t rxMode = 0;        // RxMode
  std::int64_t c2r = 0;           // C2R
  std::int64_t prd = 0;           // PRD
  TextOrWhole totalLat;           // Total_Lat
  Text dvVerified;                // DV Verified: a text
  Text bitRepeat;                 // bit repeat
  std::int64_t maxRate = 0;       // MaxRate
  TextOrWhole ddcLat;             // DDC_Lat
  std::int64_t maxDataRate = 0;   // MaxDataRate
};

/// The 39 columns of a dual-link row and the 33 of a single-link row, each in
/// its table's stored order.
const std::array<Column<RxModeRow>, 39>& rxDualLinkColumns();
const std::array<Column<RxModeRow>, 33>& rxSingleLinkColumns();

/// The columns of this row: the dual-link table's when it has the dual-link
/// columns, else the single-link table's.
std::span<const Column<RxModeRow>> columnsOf(const RxModeRow& row);

/// The cell of the named column (rxBW included once written), or nothing.
std::optional<CellValue> findCell(const RxModeRow& row, std::string_view name);

}  // namespace quillon
