/*
 * Prints a heading, then each row numbered from 1 through the direction's print function, and
 * returns the pointer at the index askIndex gives, so the caller holds the catalogue row itself.
 */
#include "dialogue/modeChoice.h"

#include <string>

#include "dialogue/util/modePrinting.h"
#include "dialogue/util/questions.h"

namespace quillon {
namespace {

template <class Row, class Print>
Row* chooseMode(Console& console, const Rows<Row>& rows, const char* heading, Print print) {
  // The headings begin with a newline, which leaves a blank line above the list.
  console.line(heading);
  for (std::size_t i = 0; i < rows.size(); ++i) numberedLine(console, i + 1, print(*rows[i]));
  return rows[askIndex(console, rows.size())];
}

}  // namespace

TxModeRow* txModeChoice(Console& console, const TxList& rows) {
  return chooseMode(console, rows, "\nPlease choose Tx mode from the list:", print_txmode);
}

RxModeRow* rxModeChoice(Console& console, const RxList& rows) {
  return chooseMode(console, rows, "\nPlease choose Rx mode from the list:", print_rxmode);
}

}  // namespace quillon
