/*
 * Gives each Rx row a table of named columns: 39 for a dual-link row and 33 for a single-link row,
 * each a compile-time array of name and reader pairs. columnsOf picks the table by whether the row
 * holds its dual-link columns, and findCell searches that table by exact name. rxBW is answered
 * apart, since neither table lists it. Dual-link-only cells are read through the row's optional
 * dual member.
 */
#include "catalogue/rx/rxModeRow.h"

namespace quillon {
namespace {

/// The column `name`, whose cell is `member` of a dual-link row's own columns.
/// Only a dual-link row's table holds such a column, so `dual` is present.
template <auto member>
constexpr Column<RxModeRow> dualColumn(std::string_view name) {
  return {name, [](const RxModeRow& row) { return cellValue((*row.dual).*member); }};
}

// The entries keep the dual-link table's stored order, which differs from the single-link order.
// The six dual-only names sit among the shared ones. The empty name "" is a real column that a
// lookup can match.
constexpr std::array<Column<RxModeRow>, 39> kDualLinkColumns{{
    dualColumn<&RxDualLinkColumns::originalRxMode>("OriginalRxMode"),
    dualColumn<&RxDualLinkColumns::link0LaneRate>("Link0_LaneRate"),
    dualColumn<&RxDualLinkColumns::link0RxMode>("Link0_RxMode"),
    dualColumn<&RxDualLinkColumns::link1LaneRate>("Link1_LaneRate"),
    dualColumn<&RxDualLinkColumns::dualLinkMode>("DualLinkMode"),
    column<&RxModeRow::jesdFramer>("JESDFramer"),
    dualColumn<&RxDualLinkColumns::link1RxMode>("Link1_RxMode"),
    column<&RxModeRow::unnamed>(""),
    column<&RxModeRow::totDec>("TotDec"),
    column<&RxModeRow::dualLink>("Dual Link"),
    column<&RxModeRow::E>("E"),
    column<&RxModeRow::JESDMode>("JESDMode"),
    column<&RxModeRow::SSelect>("SSelect"),
    column<&RxModeRow::K>("K"),
    column<&RxModeRow::M>("M"),
    column<&RxModeRow::L>("L"),
    column<&RxModeRow::S>("S"),
    column<&RxModeRow::jtxLat>("JTX_Lat"),
    column<&RxModeRow::fineDec>("FineDec"),
    column<&RxModeRow::tDec>("T Dec"),
    column<&RxModeRow::txfeDualLinkMode>("TXFE dual link mode"),
    column<&RxModeRow::async>("Async"),
    column<&RxModeRow::totalDecimation>("Total Decimation"),
    column<&RxModeRow::coarseDec>("CoarseDec"),
    column<&RxModeRow::rxMode>("RxMode"),
    column<&RxModeRow::fDec>("F Dec"),
    column<&RxModeRow::c2r>("C2R"),
    column<&RxModeRow::prd>("PRD"),
    column<&RxModeRow::totalLat>("Total_Lat"),
    column<&RxModeRow::laneRate>("LaneRate"),
    column<&RxModeRow::jesd204Mode>("JESD 204 Mode"),
    column<&RxModeRow::F>("F"),
    column<&RxModeRow::cDec>("C Dec"),
    column<&RxModeRow::dvVerified>("DV Verified"),
    column<&RxModeRow::bitRepeat>("bit repeat"),
    column<&RxModeRow::maxRate>("MaxRate"),
    column<&RxModeRow::NP>("NP"),
    column<&RxModeRow::ddcLat>("DDC_Lat"),
    column<&RxModeRow::maxDataRate>("MaxDataRate"),
}};

// A single-link row has none of the six dual-only columns, so asking it for DualLinkMode finds
// nothing rather than reaching into an absent dual.
constexpr std::array<Column<RxModeRow>, 33> kSingleLinkColumns{{
    column<&RxModeRow::c2r>("C2R"),
    column<&RxModeRow::totDec>("TotDec"),
    column<&RxModeRow::E>("E"),
    column<&RxModeRow::JESDMode>("JESDMode"),
    column<&RxModeRow::laneRate>("LaneRate"),
    column<&RxModeRow::M>("M"),
    column<&RxModeRow::K>("K"),
    column<&RxModeRow::F>("F"),
    column<&RxModeRow::SSelect>("SSelect"),
    column<&RxModeRow::L>("L"),
    column<&RxModeRow::jesdFramer>("JESDFramer"),
    column<&RxModeRow::S>("S"),
    column<&RxModeRow::maxRate>("MaxRate"),
    column<&RxModeRow::fineDec>("FineDec"),
    column<&RxModeRow::NP>("NP"),
    column<&RxModeRow::async>("Async"),
    column<&RxModeRow::coarseDec>("CoarseDec"),
    column<&RxModeRow::rxMode>("RxMode"),
    column<&RxModeRow::maxDataRate>("MaxDataRate"),
    column<&RxModeRow::totalDecimation>("Total Decimation"),
    column<&RxModeRow::tDec>("T Dec"),
    column<&RxModeRow::fDec>("F Dec"),
    column<&RxModeRow::cDec>("C Dec"),
    column<&RxModeRow::jesd204Mode>("JESD 204 Mode"),
    column<&RxModeRow::dvVerified>("DV Verified"),
    column<&RxModeRow::txfeDualLinkMode>("TXFE dual link mode"),
    column<&RxModeRow::bitRepeat>("bit repeat"),
    column<&RxModeRow::prd>("PRD"),
    column<&RxModeRow::dualLink>("Dual Link"),
    column<&RxModeRow::jtxLat>("JTX_Lat"),
    column<&RxModeRow::ddcLat>("DDC_Lat"),
    column<&RxModeRow::totalLat>("Total_Lat"),
    column<&RxModeRow::unnamed>(""),
}};

}  // namespace

const std::array<Column<RxModeRow>, 39>& rxDualLinkColumns() { return kDualLinkColumns; }

const std::array<Column<RxModeRow>, 33>& rxSingleLinkColumns() { return kSingleLinkColumns; }

// The choice goes by the presence of dual, not by the dualLink flag. rxDualLinkTable sets both
// together, and only dual decides which readers may run.
std::span<const Column<RxModeRow>> columnsOf(const RxModeRow& row) {
  if (row.dual) return rxDualLinkColumns();
  return rxSingleLinkColumns();
}

std::optional<CellValue> findCell(const RxModeRow& row, std::string_view name) {
  // rxBW is checked before the column tables because neither holds it. On a freshly built row it
  // is absent, so the lookup returns nothing until the bandwidth filter writes it.
  if (name == "rxBW") {
    if (!row.rxBW) return std::nullopt;
    return cellValue(*row.rxBW);
  }
  // The explicit template argument is needed because a std::array does not deduce to
  // std::span<const Column<Row>>. The search stops at the first exact match, with case and spaces
  // counting: "T Dec" matches, "TDec" does not.
  return findCell<RxModeRow>(columnsOf(row), row, name);
}

}  // namespace quillon
