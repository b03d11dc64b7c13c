#include "catalogue/rx/rxDualLinkLatency2.h"

#include "catalogue/rx/rxCatalogueData.h"

namespace quillon {

std::vector<RxModeRow> rxDualLinkTable() { return rx_catalogue::dualLinkRows(); }

}  // namespace quillon
