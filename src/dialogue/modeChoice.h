// The user's choice of one Tx mode and one Rx mode from numbered lists.
#pragma once

#include "dialogue/modeLists.h"
#include "dialogue/util/console.h"

namespace quillon {

/// Shows the numbered mode lines of a non-empty list and returns the row the
/// user picks: the record itself.
TxModeRow* txModeChoice(Console& console, const TxList& rows);
RxModeRow* rxModeChoice(Console& console, const RxList& rows);

}  // namespace quillon
