// The Rx catalogue kept in the compact form of its listing, and the row rules
// that expand it: shared by the single-link and the dual-link table builders.
#pragma once

#include <cstddef>

#include "catalogue/rx/rxModeRow.h"

namespace quillon::rx_catalogue {

/// The number of rows of the single-link table.
std::size_t singleLinkRowCount();

/// A new single-link row: the row at `position` of the single-link table.
RxModeRow singleLinkRow(std::size_t position);

/// The number of rows of the dual-link table.
std::size_t dualLinkRowCount();

/// A new dual-link row: the row at `position` of the dual-link table.
RxModeRow dualLinkRow(std::size_t position);

}  // namespace quillon::rx_catalogue
