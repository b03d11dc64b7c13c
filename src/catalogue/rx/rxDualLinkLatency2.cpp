#include "catalogue/rx/rxDualLinkLatency2.h"

#include "catalogue/rx/rxCatalogueData.h"

namespace quillon {

std::vector<RxModeRow> rxDualLinkTable() {
  const std::size_t count = rx_catalogue::dualLinkRowCount();
  std::vector<RxModeRow> rows;
  rows.reserve(count);
  for (std::size_t position = 0; position < count; ++position)
    rows.push_back(rx_catalogue::dualLinkRow(position));
  return rows;
}

}  // namespace quillon
