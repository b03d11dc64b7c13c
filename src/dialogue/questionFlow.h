// One run's questions in their fixed order, narrowing the candidate lists as
// the answers arrive.
#pragma once

#include <optional>
#include <vector>

#include "catalogue/rx/rxModeRow.h"
#include "catalogue/tx/txModeRow.h"
#include "dialogue/limits.h"
#include "dialogue/modeLists.h"
#include "dialogue/util/console.h"
#include "platform/platform.h"

namespace quillon {

/// The rows a run owns and the lists that point into them. Not copyable, so
/// no list can be left pointing at a copy's rows.
struct Candidates {
  std::vector<RxModeRow> rxDualRows;
  std::vector<RxModeRow> rxSingleRows;
  std::vector<TxModeRow> txRows;
  RxList rx;  // the dual-link rows, then the single-link rows
  TxList tx;

  Candidates() = default;
  Candidates(Candidates&&) = default;
  Candidates& operator=(Candidates&&) = default;
  Candidates(const Candidates&) = delete;
  Candidates& operator=(const Candidates&) = delete;
};

/// Fresh catalogue rows for each enabled direction; a disabled direction's
/// list is empty.
Candidates load(const ProductLimits& limits);

/// What the questions hand the run: the candidates, narrowed by each
/// direction's chain, and the completed record with the chosen lane rate.
struct Prompted {
  Candidates candidates;
  ProductLimits limits;
};

/// Asks every question of one run. Nothing when no direction is enabled:
/// "No channels enabled.  End of program" has then been printed.
std::optional<Prompted> prompts(Console& console, Platform& platform);

}  // namespace quillon
