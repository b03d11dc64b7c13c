// The one-line form of a chosen mode, and the printout of the chosen pair.
#pragma once

#include <string>

#include "catalogue/rx/rxModeRow.h"
#include "catalogue/tx/txModeRow.h"
#include "dialogue/util/console.h"

namespace quillon {

/// "JESD Mode Number 16  txBW 300.0  Total Int 32  ...  LaneRate 15.0"
std::string print_txmode(const TxModeRow& row);
/// "JESD Mode Number 17.00  rxBW 305.25  Total Dec 8  ...  LaneRate 15.0"
std::string print_rxmode(const RxModeRow& row);

/// Prints the chosen Tx mode, then the chosen Rx mode, each under its heading;
/// nothing for a direction without a chosen mode.
void SPI_dump(Console& console, const RxModeRow* rx, const TxModeRow* tx);

}  // namespace quillon
