// The single-link table of the Rx catalogue, built afresh from its listing on
// each request.
#pragma once

#include <vector>

#include "catalogue/rx/rxModeRow.h"

namespace quillon {

/// A new list of new rows: the 1,008 single-link Rx modes in table order,
/// which the caller owns and changes (LaneRate, rxBW).
std::vector<RxModeRow> rxSingleLinkTable();

}  // namespace quillon
