/*
 * Builds one text line for each chosen mode. Each line is label-value items joined by modeLine,
 * and SPI_dump writes them under their headings. Item holds views only. Values made for an item,
 * such as formatWhole results, are temporaries that live until the end of the full expression that
 * builds the line, so the views stay valid while modeLine copies them.
 */
#include "dialogue/util/modePrinting.h"

#include <initializer_list>
#include <string_view>
#include <utility>

#include "dialogue/jesdModeNumbers.h"
#include "numbers/number.h"

namespace quillon {
namespace {

// A label and its value; a value made for the line lives as long as the line is made.
using Item = std::pair<std::string_view, std::string_view>;

// Each item is its label, a blank and its value; items are joined by two blanks.
std::string modeLine(std::initializer_list<Item> items) {
  std::string line;
  for (const auto& [label, value] : items) {
    // The separator goes only between items, so a line never starts with blanks.
    if (!line.empty()) line += "  ";
    ((line += label) += ' ') += value;
  }
  return line;
}

// A missing bandwidth gives an empty value, so "txBW" is followed by three blanks before the next
// label.
std::string printed(const std::optional<Number>& bandwidth) {
  return bandwidth ? toText(*bandwidth) : std::string();
}

std::string printed(bool flag) { return flag ? "True" : "False"; }

}  // namespace

std::string print_txmode(const TxModeRow& row) {
  return modeLine({{"JESD Mode Number", formatWhole(row.JESDMode)},
                   {"txBW", printed(row.txBW)},
                   {"Total Int", formatWhole(row.totalInt)},
                   {"Coarse Int", formatWhole(row.coarseInt)},
                   {"Fine Int", formatWhole(row.fineInt)},
                   {"Dual Link", printed(row.dualLink)},
                   {"JESD Deframer", row.jesd204Mode},
                   {"L", formatWhole(row.L)},
                   {"M", formatWhole(row.M)},
                   {"F", formatWhole(row.F)},
                   {"S", formatWhole(row.S)},
                   {"K", formatWhole(row.K)},
                   {"N", formatWhole(row.N)},
                   {"NP", formatWhole(row.NP)},
                   {"LaneRate", toText(row.laneRate)}});
}

std::string print_rxmode(const RxModeRow& row) {
  // The Rx mode number is looked up from the row and left empty when there is none.
  return modeLine({{"JESD Mode Number", getJtxModeNumber(row).value_or("")},
                   {"rxBW", printed(row.rxBW)},
                   {"Total Dec", formatWhole(row.totalDecimation)},
                   {"Coarse Dec", formatWhole(row.cDec)},
                   {"Fine Dec", formatWhole(row.fDec)},
                   {"Dual Link", printed(row.dualLink)},
                   {"JESD Framer", row.jesd204Mode},
                   {"Async", row.async},
                   {"L", formatWhole(row.L)},
                   {"M", formatWhole(row.M)},
                   {"F", formatWhole(row.F)},
                   {"S", formatWhole(row.S)},
                   {"K", formatWhole(row.K)},
                   {"NP", formatWhole(row.NP)},
                   {"LaneRate", toText(row.laneRate)}});
}

void SPI_dump(Console& console, const RxModeRow* rx, const TxModeRow* tx) {
  if (tx) {
    // The leading "\n" puts a blank line before the Tx heading. The Rx heading has none, so an
    // Rx-only printout starts directly.
    console.line("\nTx Mode: ");
    console.line(print_txmode(*tx));
  }
  if (rx) {
    console.line("Rx Mode: ");
    console.line(print_rxmode(*rx));
  }
}

}  // namespace quillon
