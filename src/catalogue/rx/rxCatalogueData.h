// The Rx catalogue kept in the compact form of its listing, and the row rules
// that expand it: shared by the single-link and the dual-link table builders.
#pragma once

#include <vector>

#include "catalogue/rx/rxModeRow.h"

namespace quillon::rx_catalogue {

/// New rows: the single-link table in table order.
std::vector<RxModeRow> singleLinkRows();

/// New rows: the dual-link table in table order.
std::vector<RxModeRow> dualLinkRows();

}  // namespace quillon::rx_catalogue
