// The JESD204 mode-number tables, and the look-up that names an Rx mode's
// mode number from its link parameters.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "catalogue/rx/rxModeRow.h"

namespace quillon {

/// One entry of a mode-number table: the number as printed and the link
/// parameters it stands for.
struct ModeNumberEntry {
  std::string modeNumber;  // "w.ab", e.g. "13.21"
  std::int64_t L = 0;
  std::int64_t M = 0;
  std::int64_t F = 0;
  std::int64_t S = 0;
  std::int64_t K = 0;
  std::optional<std::int64_t> E;  // JESD204C entries only
  std::int64_t N = 0;
  std::int64_t NP = 0;
};

/// The 53 JESD204B and 89 JESD204C entries, each table in ascending order of
/// mode number. Built once, never changed.
std::span<const ModeNumberEntry> jesd204b_lut();
std::span<const ModeNumberEntry> jesd204c_lut();

/// The mode number of the first entry whose L, M, F, S, K and NP equal the
/// row's, or the empty text.
template <class Row>
std::string lookupModeNumber(const Row& row, std::span<const ModeNumberEntry> table) {
  for (const auto& entry : table)
    if (entry.L == row.L && entry.M == row.M && entry.F == row.F && entry.S == row.S &&
        entry.K == row.K && entry.NP == row.NP)
      return entry.modeNumber;
  return {};
}

/// The row's mode number, looked up in its flavour's table; nothing when its
/// flavour has no table.
std::optional<std::string> getJtxModeNumber(const RxModeRow& row);

}  // namespace quillon
