#include "catalogue/rx/rxSingleLinkLatency2.h"

#include "catalogue/rx/rxCatalogueData.h"

namespace quillon {

std::vector<RxModeRow> rxSingleLinkTable() { return rx_catalogue::singleLinkRows(); }

}  // namespace quillon
