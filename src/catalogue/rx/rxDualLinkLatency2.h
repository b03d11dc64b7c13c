// The dual-link table of the Rx catalogue, built afresh on each request from
// its listing and the single-link rows that its rows repeat.
#pragma once

#include <vector>

#include "catalogue/rx/rxModeRow.h"

namespace quillon {

/// A new list of new rows: the 724 dual-link Rx modes in table order, which
/// the caller owns and changes (LaneRate, rxBW).
std::vector<RxModeRow> rxDualLinkTable();

}  // namespace quillon
