// The dual-link table of the Rx catalogue.
#pragma once

#include <vector>

#include "catalogue/rx/rxModeRow.h"

namespace quillon {

/// A new list of new rows: the 724 dual-link Rx modes in table order.
std::vector<RxModeRow> rxDualLinkTable();

}  // namespace quillon
