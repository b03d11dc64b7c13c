// The dual-link table of the Rx catalogue: which single-link row each
// dual-link row repeats, in which order and with which DualLinkMode, and the
// rows whose dual-link columns are their own.
//
// A dual-link row repeats its twin, the single-link row of its RxMode, with
// Dual Link true, Link0_RxMode = Link1_RxMode = OriginalRxMode = RxMode and
// Link0_LaneRate = Link1_LaneRate = LaneRate, unless it departs. The twins are
// the single-link builder's rows, so the single-link listing is written once.
#include "catalogue/rx/rxDualLinkLatency2.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

#include "catalogue/listingReader.h"
#include "catalogue/rx/rxSingleLinkLatency2.h"

namespace quillon {
namespace {

using listing::require;

// The dual-link rows in table order, as runs: positions | RxMode | DualLinkMode
// | rows. A run repeats, in single-link order, every single-link row whose
// RxMode lies in its range; DualLinkMode rises by one from row to row.
constexpr std::string_view kDualLinkRuns[] = {
    "0-113 | 0-113 | 0-113 | 114",
    "114-159 | 132-177 | 114-159 | 46",
    "160-169 | 196-205 | 160-169 | 10",
    "170-313 | 294-437 | 198-341 | 144",
    "314-346 | 605-637 | 360-392 | 33",
    "347-358 | 642-653 | 393-404 | 12",
    "359-404 | 670-715 | 405-450 | 46",
    "405-408 | 1173-1181 | 754-757 | 4",
    "409 | 1183 | 758 | 1",
    "410-416 | 1204-1236 | 760-766 | 7",
    "417-436 | 1239-1258 | 769-788 | 20",
    "437-441 | 1264-1268 | 789-793 | 5",
    "442-443 | 1271-1272 | 794-795 | 2",
    "444-447 | 1275-1278 | 796-799 | 4",
    "448-450 | 1322-1328 | 827-829 | 3",
    "451 | 338 | 830 | 1",
    "452 | 1925 | 832 | 1",
    "453 | 14 | 834 | 1",
    "454 | 1338 | 837 | 1",
    "455 | 1173 | 840 | 1",
    "456 | 1177 | 842 | 1",
    "457 | 1369 | 856 | 1",
    "458 | 1405 | 887 | 1",
    "459 | 1410 | 890 | 1",
    "460 | 339 | 898 | 1",
    "461 | 1428 | 899 | 1",
    "462-467 | 1431-1446 | 902-907 | 6",
    "468-542 | 1472-1563 | 910-984 | 75",
    "543-598 | 1581-1640 | 985-1040 | 56",
    "599-601 | 1736-1738 | 1095-1097 | 3",
    "602-603 | 1753-1754 | 1098-1099 | 2",
    "604-623 | 1767-1788 | 1108-1127 | 20",
    "624-672 | 1812-1864 | 1128-1176 | 49",
    "673-693 | 1921-1941 | 1225-1245 | 21",
    "694-703 | 1997-2006 | 1254-1263 | 10",
    "704-705 | 2009-2010 | 1264-1265 | 2",
    "706 | 2026 | 1272 | 1",
    "707-710 | 2028-2031 | 1274-1277 | 4",
    "711-712 | 2034-2035 | 1278-1279 | 2",
    "713-718 | 2053-2058 | 1287-1292 | 6",
    "719-721 | 2061-2063 | 1293-1295 | 3",
    "722-723 | 2069-2071 | 1298-1299 | 2",
};

/// A dual-link row whose OriginalRxMode and link lane rates (one value for
/// both links) are its own, and the RxMode of the twin it repeats.
struct Departure {
  std::int64_t position;
  std::int64_t rxMode;
  std::int64_t originalRxMode;
  std::int64_t linkLaneRate;
};

// clang-format off
constexpr Departure kDepartures[] = {
    // position, RxMode, OriginalRxMode, Link0_LaneRate and Link1_LaneRate
    {75, 75, 75, 12375},
    {451, 338, 1329, 14745},
    {452, 1925, 1331, 14745},
    {453, 14, 1333, 24330},
    {455, 1173, 1343, 16220},
    {456, 1177, 1347, 16220},
    {460, 339, 1427, 14745},
};
// clang-format on

/// One run of the dual-link listing, read.
struct Run {
  listing::Range positions;
  listing::Range rxModes;
  std::int64_t firstDualLinkMode = 0;
};

constexpr auto kRuns = [] {
  std::array<Run, std::size(kDualLinkRuns)> runs{};
  std::int64_t position = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    listing::Reader reader(kDualLinkRuns[i]);
    Run& run = runs[i];
    run.positions = reader.range();
    reader.expect(" | ");
    run.rxModes = reader.range();
    reader.expect(" | ");
    const listing::Range dualLinkModes = reader.range();
    reader.expect(" | ");
    const std::int64_t rows = reader.number();
    require(reader.done(), "positions | RxMode | DualLinkMode | rows");
    require(run.positions.first == position, "runs that follow each other without a gap");
    require(run.positions.size() == rows && dualLinkModes.size() == rows,
            "a run of as many positions and DualLinkMode numbers as rows");
    run.firstDualLinkMode = dualLinkModes.first;
    position += rows;
  }
  return runs;
}();

constexpr std::size_t kRowCount =
    static_cast<std::size_t>(kRuns[kRuns.size() - 1].positions.last + 1);

}  // namespace

std::vector<RxModeRow> rxDualLinkTable() {
  const std::vector<RxModeRow> twins = rxSingleLinkTable();
  std::vector<RxModeRow> rows;
  rows.reserve(kRowCount);
  for (const Run& run : kRuns) {
    // Single-link rows stand in rising RxMode, so a run's twins stand together.
    auto twin = std::lower_bound(
        twins.begin(), twins.end(), run.rxModes.first,
        [](const RxModeRow& row, std::int64_t rxMode) { return row.rxMode < rxMode; });
    std::int64_t dualLinkMode = run.firstDualLinkMode;
    for (; twin != twins.end() && run.rxModes.holds(twin->rxMode); ++twin) {
      RxModeRow& row = rows.emplace_back(*twin);
      row.dualLink = true;
      row.dual = RxDualLinkColumns{
          .originalRxMode = row.rxMode,
          .link0LaneRate = row.laneRate.whole(),
          .link0RxMode = row.rxMode,
          .link1LaneRate = row.laneRate.whole(),
          .dualLinkMode = dualLinkMode++,
          .link1RxMode = row.rxMode,
      };
    }
  }
  // Every run finds as many twins as it has positions; the tests of the table hold it.
  assert(rows.size() == kRowCount);
  for (const Departure& departure : kDepartures) {
    RxModeRow& row = rows[static_cast<std::size_t>(departure.position)];
    assert(row.rxMode == departure.rxMode);
    RxDualLinkColumns& dual = *row.dual;
    dual.originalRxMode = departure.originalRxMode;
    dual.link0LaneRate = dual.link1LaneRate = departure.linkLaneRate;
  }
  return rows;
}

}  // namespace quillon
