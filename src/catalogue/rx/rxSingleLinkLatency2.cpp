#include "catalogue/rx/rxSingleLinkLatency2.h"

#include "catalogue/rx/rxCatalogueData.h"

namespace quillon {

std::vector<RxModeRow> rxSingleLinkTable() {
  const std::size_t count = rx_catalogue::singleLinkRowCount();
  std::vector<RxModeRow> rows;
  rows.reserve(count);
  for (std::size_t position = 0; position < count; ++position)
    rows.push_back(rx_catalogue::singleLinkRow(position));
  return rows;
}

}  // namespace quillon
