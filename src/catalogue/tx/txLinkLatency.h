// The transmit-side catalogue: every Tx link mode of the device family, built afresh from its
// compact listing on each request.
#pragma once

#include <vector>

#include "catalogue/tx/txModeRow.h"

namespace quillon {

/// The 1,121 Tx catalogue rows in TxMode order. Every call makes new rows, which the caller owns
/// and changes (LaneRate, txBW).
std::vector<TxModeRow> txLinkTable();

}  // namespace quillon
