// One transmit-side (DAC, JESD204 deframer) link mode of the catalogue.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "catalogue/cell.h"
#include "numbers/number.h"

namespace quillon {

/// A Tx catalogue row: one member per column, typed by its cell's kind; the
/// comment names the column. The columns the dialogue reads come first, so a
/// pass over a list touches few cache lines of each row; the column table gives
/// the stored order.
struct TxModeRow {
  Number laneRate;             // LaneRate: whole Mbps as built, real Gbps once computed
  std::optional<Number> txBW;  // txBW, absent until the bandwidth filter passes the row
  std::int64_t M = 0;          // M
  std::int64_t L = 0;          // L
  std::int64_t NP = 0;         // NP
  std::int64_t totalInt = 0;   // Total Int
  std::int64_t coarseInt = 0;  // Coarse Int
  std::int64_t fineInt = 0;    // Fine Int
  bool dualLink = false;       // Dual Link (true/false)
  Text jesd204Mode;            // JESD 204 Mode
  std::int64_t JESDMode = 0;   // JESDMode
  std::int64_t F = 0;          // F
  std::int64_t S = 0;          // S
  std::int64_t K = 0;          // K
  std::int64_t N = 0;          // N

  std::int64_t txMode = 0;          // TxMode
  std::int64_t hwcpEn = 0;          // HwcpEn
  TextOrWhole latencyMin;           // End-to-EndLatency(MIN)
  std::int64_t mainInterp = 0;      // MainInterp
  std::int64_t dualLinkNumber = 0;  // DualLink (a whole number)
  std::int64_t NS = 0;              // NS
  std::int64_t mode = 0;            // Mode
  TextOrWhole latencyMax;           // End-to-EndLatency(MAX)
  std::int64_t chInterp = 0;        // ChInterp
  std::int64_t totInterp = 0;       // TotInterp
  std::int64_t maxRate = 0;         // MaxRate
  std::int64_t maxDataRate = 0;     // MaxDataRate
  Text unnamed;                     // the column whose name is the empty text
};

/// The 27 columns of a Tx row in stored order.
const std::array<Column<TxModeRow>, 27>& txColumns();

/// The cell of the named column (txBW included once written), or nothing.
std::optional<CellValue> findCell(const TxModeRow& row, std::string_view name);

}  // namespace quillon
