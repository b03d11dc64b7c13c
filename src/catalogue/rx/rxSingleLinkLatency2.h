// The single-link table of the Rx catalogue.
#pragma once

#include <vector>

#include "catalogue/rx/rxModeRow.h"

namespace quillon {

/// A new list of new rows: the 1,008 single-link Rx modes in table order.
std::vector<RxModeRow> rxSingleLinkTable();

}  // namespace quillon
