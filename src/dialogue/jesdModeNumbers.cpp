/*
 * Builds the two mode-number tables from one list of base definitions, expanding each base into
 * entries by the two-digit codes that table lists for it. Each table is built on its first
 * request, kept in a function-local static vector and handed out as a span. getJtxModeNumber
 * chooses the table from the row's flavour text and passes it to lookupModeNumber, which returns
 * the first entry matching the row's link parameters.
 */
#include "dialogue/jesdModeNumbers.h"

#include <string_view>

#include "dialogue/enumerations.h"

namespace quillon {
namespace {

// One whole number w of the mode numbers: its base definition and the codes
// "ab" each table holds for it. Code b halves the base M, code a doubles S.
struct BaseDefinition {
  int w;
  std::int64_t L, baseM, NP, E;  // E counts for the JESD204C table only
  std::string_view codesB, codesC;
};

// Codes are space-separated two-digit pairs; an empty code string leaves the base out of that
// table. The order of the rows and of the codes is the order of the entries.
constexpr BaseDefinition kBaseDefinitions[] = {
    {0, 1, 8, 16, 2, "", "00"},
    {1, 1, 8, 12, 3, "", "00"},
    {2, 1, 4, 16, 1, "00 10", "00 10"},
    {3, 1, 2, 16, 1, "00 01 10 11", "00 01 10 11"},
    {4, 2, 8, 16, 1, "00 10", "00 10"},
    {5, 2, 8, 12, 3, "00 01 10 11", "00 10"},
    {6, 2, 4, 16, 1, "00 10", "00 10"},
    {7, 2, 2, 16, 1, "00 01 10 11", "00 01 10 11"},
    {8, 3, 12, 16, 1, "", "00 10"},
    {9, 3, 6, 16, 1, "00 01 10 11", "00 01 10 11"},
    {10, 4, 8, 16, 1, "00 10", "00 10"},
    {11, 4, 4, 16, 1, "00 10", "00 10 20"},
    {12, 4, 16, 16, 1, "00 10", "00 10"},
    {13, 4, 2, 16, 1, "00 01 10 11", "00 01 10 11 20 21 30"},
    {14, 4, 2, 12, 3, "", "00 01 10"},
    {15, 6, 12, 16, 1, "00 01 10", "00 01 10 11"},
    {16, 8, 8, 16, 1, "00 10", "00 10"},
    {17, 8, 16, 16, 1, "00 10", "00 10"},
    {18, 8, 4, 16, 1, "00 10", "00 10"},
    {19, 8, 2, 16, 1, "00 01 10 11", "00 01 10 11"},
    {20, 1, 4, 12, 3, "", "00"},
    {21, 1, 2, 12, 3, "", "00 01 10 11"},
    {22, 2, 4, 12, 3, "", "00 10"},
    {23, 2, 2, 12, 3, "", "00 01 10 11"},
    {24, 4, 8, 12, 3, "", "00 10"},
    {25, 4, 4, 12, 3, "", "00 10"},
    {26, 8, 8, 12, 3, "", "00 10"},
    {27, 8, 4, 12, 3, "", "00 10"},
    {28, 8, 2, 12, 3, "", "00"},
    {29, 1, 8, 24, 3, "", "00 01"},
    {30, 2, 8, 24, 3, "00 01 10 11", "00 01 10 11"},
    {31, 4, 8, 24, 3, "00 01 10 11", "00 01 10 11"},
    {32, 8, 8, 24, 3, "", "00 01 10 11"},
};

ModeNumberEntry makeEntry(const BaseDefinition& base, int a, int b, bool jesd204c) {
  ModeNumberEntry entry;
  entry.modeNumber = std::to_string(base.w) + "." + std::to_string(a) + std::to_string(b);
  entry.L = base.L;
  // Code b shifts the base M right, so b = 1 turns a base M of 8 into 4.
  entry.M = base.baseM >> b;
  entry.NP = base.NP;
  std::int64_t s0 = 1;  // the least S that makes F whole
  while ((entry.M * entry.NP * s0) % (8 * entry.L) != 0) s0 *= 2;
  entry.S = s0 << a;
  entry.F = entry.M * entry.NP * entry.S / (8 * entry.L);
  // N is 16 for an NP of 24, otherwise equal to NP.
  entry.N = entry.NP == 24 ? 16 : entry.NP;
  if (jesd204c) {
    entry.E = base.E;
    // Integer division: for base 14 code "10" in the JESD204C table, E 3 and F 6 give K = 128.
    entry.K = 256 * base.E / entry.F;
    if (entry.modeNumber == "30.01") entry.N = 24;  // the one entry off the rule
  } else {
    // JESD204B entries have a fixed K of 32 and leave E empty.
    entry.K = 32;
  }
  return entry;
}

std::vector<ModeNumberEntry> makeTable(bool jesd204c) {
  std::vector<ModeNumberEntry> table;
  for (const auto& base : kBaseDefinitions) {
    const std::string_view codes = jesd204c ? base.codesC : base.codesB;
    // Steps of 3 cover two digits and a space; the i + 1 bound also takes a final pair with no
    // trailing space. Subtracting '0' allows single digits only.
    for (std::size_t i = 0; i + 1 < codes.size(); i += 3)
      table.push_back(makeEntry(base, codes[i] - '0', codes[i + 1] - '0', jesd204c));
  }
  return table;
}

}  // namespace

std::span<const ModeNumberEntry> jesd204b_lut() {
  // A function-local static is initialized once, and thread-safely, so the span stays valid for
  // the rest of the program.
  static const std::vector<ModeNumberEntry> table = makeTable(false);
  return table;
}

std::span<const ModeNumberEntry> jesd204c_lut() {
  static const std::vector<ModeNumberEntry> table = makeTable(true);
  return table;
}

std::optional<std::string> getJtxModeNumber(const RxModeRow& row) {
  const auto flavour = string_lookup<JesdMode>(row.jesd204Mode);
  // Any other flavour value gives nothing, while a known flavour with no matching entry gives the
  // empty text.
  if (flavour == JesdMode::JESD204B) return lookupModeNumber(row, jesd204b_lut());
  if (flavour == JesdMode::JESD204C) return lookupModeNumber(row, jesd204c_lut());
  return std::nullopt;
}

}  // namespace quillon
