// The Rx catalogue as the dialogue meets it: the counts of its two tables, the
// rows and positions that stand out, fresh rows on every call, and cells read
// through the column tables by their exact names.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "catalogue/rx/rxDualLinkLatency2.h"
#include "catalogue/rx/rxModeRow.h"
#include "catalogue/rx/rxSingleLinkLatency2.h"

namespace quillon {
namespace {

// Each helper wraps a value as the CellValue alternative the case tables expect: an int64 for a
// whole number, a string_view for text, a bool for a flag. Variant equality needs the same
// alternative, so whole(0) never equals a text figure such as "938.0", and text("True") never
// equals flag(true).
CellValue whole(std::int64_t value) { return value; }
CellValue text(std::string_view value) { return value; }
CellValue flag(bool value) { return value; }

// Reads a whole-number cell by its exact column name. When the column is absent or holds any other
// alternative, it records a non-fatal failure naming the column and returns -1. The test goes on,
// and the -1 then shows up in whatever comparison follows, for example as the least value of a
// range.
std::int64_t wholeCell(const RxModeRow& row, std::string_view name) {
  const auto cell = findCell(row, name);
  if (!cell || !std::holds_alternative<std::int64_t>(*cell)) {
    ADD_FAILURE() << "no whole number in " << name;
    return -1;
  }
  return std::get<std::int64_t>(*cell);
}

/// Cells that a row must hold, by column name.
using ExpectedCells = std::vector<std::pair<std::string_view, CellValue>>;

// Checks only the listed columns, by name, and ignores the rest of the row. findCell yields an
// optional, so a column the row lacks compares as empty and fails against any expected value. The
// column name is streamed so each failing cell is named.
void expectCells(const RxModeRow& row, const ExpectedCells& cells) {
  for (const auto& [name, value] : cells) EXPECT_EQ(findCell(row, name), value) << name;
}

/// Expects `cells` to name every column of `columns`, in stored order, and the
/// row to hold each of them.
void expectWholeRow(const RxModeRow& row, std::span<const Column<RxModeRow>> columns,
                    const ExpectedCells& cells) {
  // Compares the sequences of names rather than sets, so a missing, extra or reordered column
  // fails, the empty-named column included. The values are then checked through expectCells, which
  // reports each differing cell on its own.
  std::vector<std::string_view> stored, named;
  for (const auto& column : columns) stored.push_back(column.name);
  for (const auto& [name, value] : cells) named.push_back(name);
  EXPECT_EQ(named, stored);
  expectCells(row, cells);
}

/// The values of the columns that the dialogue reads or prints.
std::vector<std::optional<CellValue>> dialogueColumns(const RxModeRow& row) {
  // Thirteen names in a fixed order, so the vector built from them is a key whose slots line up
  // across rows.
  static constexpr std::string_view kNames[] = {
      "Total Decimation",
      "C Dec",
      "F Dec",
      "Dual Link",
      "JESD 204 Mode",
      "Async",
      "L",
      "M",
      "F",
      "S",
      "K",
      "NP",
      "LaneRate",
  };
  // Keeps the optional from findCell, so a row that lacks one of these columns still yields
  // thirteen entries, with an empty one in that slot. Such a row can only match rows that lack the
  // same column.
  std::vector<std::optional<CellValue>> cells;
  for (const std::string_view name : kNames) cells.push_back(findCell(row, name));
  return cells;
}

/// The positions of the rows of a table that equal another row in every
/// column that the dialogue reads or prints, grouped.
std::set<std::set<std::size_t>> equalRows(const std::vector<RxModeRow>& rows) {
  // Each row's thirteen dialogue cells form the map key, so rows alike in all of them gather in
  // one set of positions; std::map orders the keys through the lexicographic comparison of vector,
  // optional and variant. For example, two rows that share all thirteen values but differ in
  // RxMode land in one group of two positions.
  std::map<std::vector<std::optional<CellValue>>, std::set<std::size_t>> groups;
  for (std::size_t i = 0; i < rows.size(); ++i) groups[dialogueColumns(rows[i])].insert(i);
  std::set<std::set<std::size_t>> equal;
  // Only groups with more than one position are kept, so a table whose rows all differ gives an
  // empty set.
  for (const auto& [cells, positions] : groups)
    if (positions.size() > 1) equal.insert(positions);
  return equal;
}

// Linear search that returns the first position whose RxMode matches. On a miss it records a
// failure and returns rows.size(), which names no row, so a set built from it cannot equal the
// expected one.
std::size_t positionOf(const std::vector<RxModeRow>& rows, std::int64_t rxMode) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (wholeCell(rows[i], "RxMode") == rxMode) return i;
  ADD_FAILURE() << "no row of RxMode " << rxMode;
  return rows.size();
}

/// Both tables, built once for the tests that only read them.
class RxCatalogueTest : public ::testing::Test {
 protected:
  // gtest makes a new fixture object for every TEST_F, so both tables are built again for each
  // test. const keeps a test from changing the rows its own later checks read.
  const std::vector<RxModeRow> single_ = rxSingleLinkTable();
  const std::vector<RxModeRow> dual_ = rxDualLinkTable();
};

// Counts the rows whose cell in a column equals a given value. The two JESD 204 Mode counts of
// each table add up to its size, 430 + 578 = 1008 and 304 + 420 = 724, so no row holds another
// text there.
TEST_F(RxCatalogueTest, TablesHoldTheirCountsOfRows) {
  struct Case {
    const std::vector<RxModeRow>& rows;
    std::string_view column;
    CellValue value;
    int count;
  };
  // In each table, the count of TotDec 1 equals the count of Total_Lat as the whole number 0: 32
  // in the single-link table and 17 in the dual-link one.
  const Case cases[] = {
      {single_, "Dual Link", flag(false), 1008},
      {single_, "JESD 204 Mode", text("JESD204B"), 430},
      {single_, "JESD 204 Mode", text("JESD204C"), 578},
      {single_, "Async", text("True"), 109},
      {single_, "TotDec", whole(1), 32},
      {single_, "Total_Lat", whole(0), 32},
      {dual_, "Dual Link", flag(true), 724},
      {dual_, "JESD 204 Mode", text("JESD204B"), 304},
      {dual_, "JESD 204 Mode", text("JESD204C"), 420},
      {dual_, "Async", text("True"), 71},
      {dual_, "TotDec", whole(1), 17},
      {dual_, "Total_Lat", whole(0), 17},
  };
  // The sizes are checked apart from the cases, since a case's message prints only the size of the
  // table it searched.
  EXPECT_EQ(single_.size(), 1008u);
  EXPECT_EQ(dual_.size(), 724u);
  for (const Case& c : cases) {
    int count = 0;
    // A row that lacks the column gives an empty optional, which equals no value and so adds
    // nothing to the count.
    for (const RxModeRow& row : c.rows) count += findCell(row, c.column) == c.value ? 1 : 0;
    EXPECT_EQ(count, c.count) << c.column << " in the table of " << c.rows.size();
  }
}

// Builds a set of whole-number cells from a braced list; any duplicates in the list collapse.
std::set<CellValue> wholes(std::initializer_list<std::int64_t> values) {
  std::set<CellValue> cells;
  for (const std::int64_t value : values) cells.insert(value);
  return cells;
}

// Inclusive at both ends: wholesFrom(9, 11) gives 9, 10 and 11, and a first value greater than the
// last gives an empty set.
std::set<CellValue> wholesFrom(std::int64_t first, std::int64_t last) {
  std::set<CellValue> cells;
  for (std::int64_t value = first; value <= last; ++value) cells.insert(value);
  return cells;
}

// Set union. The left set is taken by value, grown with the right one and returned, so neither set
// the caller holds changes. The dual-link JESDMode list below is built by chaining it.
std::set<CellValue> operator+(std::set<CellValue> a, const std::set<CellValue>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

TEST_F(RxCatalogueTest, ColumnsHoldTheirListedValues) {
  struct SetCase {
    const std::vector<RxModeRow>& rows;
    std::string_view column;
    std::set<CellValue> values;
  };
  // The F column is checked against this same list of fine decimations.
  const auto totDecs = wholes({1, 2, 3, 4, 6, 8, 9, 12, 16, 18, 24, 32, 48, 64, 96});
  const auto fineDecs = wholes({1, 2, 3, 4, 6, 8, 12, 16, 24});
  // The single-link table adds 5500 to these MaxRate values; no dual-link row has it.
  const auto dualMaxRates =
      wholes({1500, 2000, 2211, 2250, 2400, 2949, 3000, 3686, 3932, 4000, 4500, 6000});
  // The single-link table reaches M 16 and L 8, while the dual-link one stops at M 8 and L 4.
  // Dual-link JESDMode skips 8, 12, 15 to 19 and 26 to 28, and it stops at 31, where the
  // single-link table runs on to 32.
  const SetCase sets[] = {
      {single_, "TotDec", totDecs},
      {dual_, "TotDec", totDecs},
      {single_, "FineDec", fineDecs},
      {dual_, "FineDec", fineDecs},
      {single_, "F", fineDecs},
      {dual_, "F", fineDecs},
      {single_, "CoarseDec", wholes({1, 2, 3, 4, 6})},
      {dual_, "CoarseDec", wholes({1, 2, 3, 4, 6})},
      {single_, "E", wholes({0, 1, 2, 3})},
      {dual_, "E", wholes({0, 1, 2, 3})},
      {single_, "SSelect", wholes({0, 1, 2, 3})},
      {dual_, "SSelect", wholes({0, 1, 2, 3})},
      {single_, "K", wholes({16, 32, 64, 128, 256})},
      {dual_, "K", wholes({16, 32, 64, 128, 256})},
      {single_, "S", wholes({1, 2, 4, 8})},
      {dual_, "S", wholes({1, 2, 4, 8})},
      {single_, "NP", wholes({12, 16, 24})},
      {dual_, "NP", wholes({12, 16, 24})},
      {single_, "M", wholes({2, 4, 6, 8, 12, 16})},
      {dual_, "M", wholes({2, 4, 6, 8})},
      {single_, "L", wholes({1, 2, 3, 4, 6, 8})},
      {dual_, "L", wholes({1, 2, 3, 4})},
      {single_, "JESDMode", wholesFrom(0, 32)},
      {dual_, "JESDMode",
       wholesFrom(0, 7) + wholesFrom(9, 11) + wholes({13, 14}) + wholesFrom(20, 25) +
           wholesFrom(29, 31)},
      {single_, "MaxRate", dualMaxRates + wholes({5500})},
      {dual_, "MaxRate", dualMaxRates},
  };
  // Gathers each distinct value of the column over the table. Comparing whole sets means every
  // listed value must appear and no other may.
  for (const SetCase& c : sets) {
    std::set<CellValue> found;
    for (const RxModeRow& row : c.rows) found.insert(*findCell(row, c.column));
    EXPECT_EQ(found, c.values) << c.column << " in the table of " << c.rows.size();
  }

  // least and most are the smallest and largest values found. A distinct of 0 skips the count
  // check, for columns whose number of distinct values is not pinned.
  struct RangeCase {
    const std::vector<RxModeRow>& rows;
    std::string_view column;
    std::int64_t least, most;
    std::size_t distinct;
  };
  // OriginalRxMode and DualLinkMode each have 724 distinct values, one per dual-link row, though
  // RxMode repeats in that table. Link0_LaneRate takes 24 distinct values.
  const RangeCase ranges[] = {
      {single_, "RxMode", 0, 2071, 1008},  // 1,064 numbers unused
      {dual_, "OriginalRxMode", 0, 2071, 724},    {dual_, "DualLinkMode", 0, 1299, 724},
      {single_, "LaneRate", 3750, 24750, 0},      {dual_, "LaneRate", 3750, 24750, 0},
      {dual_, "Link0_LaneRate", 3750, 24750, 24}, {single_, "MaxDataRate", 62, 6000, 0},
      {dual_, "MaxDataRate", 62, 4000, 0},
  };
  // Values go through wholeCell into an ordered set, so begin and rbegin are the least and most. A
  // cell that is not a whole number enters as -1 and fails the least check.
  for (const RangeCase& c : ranges) {
    std::set<std::int64_t> found;
    for (const RxModeRow& row : c.rows) found.insert(wholeCell(row, c.column));
    EXPECT_EQ(*found.begin(), c.least) << c.column;
    EXPECT_EQ(*found.rbegin(), c.most) << c.column;
    if (c.distinct > 0) {
      EXPECT_EQ(found.size(), c.distinct) << c.column;
    }
  }

  // The latency figures span these texts over both tables; the dual-link
  // rows alone start at a JTX_Lat of "10.15625", as no definition of 6.5 has a
  // dual-link row.
  struct TextRangeCase {
    // Text figures, compared by the number they spell rather than as strings.
    std::string_view column, least, most;
  };
  // Compared as strings, "5143.0" would sort below "761.0", so the least and most below come from
  // parsed values.
  const TextRangeCase textRanges[] = {
      {"JTX_Lat", "6.5", "314.8333333"},
      {"DDC_Lat", "203.0", "5143.0"},
      {"Total_Lat", "225.0", "5408.0"},
  };
  // Both tables are pooled. Cells holding the whole number 0, such as the DDC_Lat of a TotDec 1
  // row, are skipped by get_if, so the ranges cover only text figures. The map is keyed by the
  // parsed double and keeps the last text seen for each value.
  for (const TextRangeCase& c : textRanges) {
    std::map<double, std::string_view> found;
    for (const auto* rows : {&single_, &dual_}) {
      for (const RxModeRow& row : *rows) {
        const auto cell = findCell(row, c.column);
        if (const auto* figure = std::get_if<std::string_view>(&*cell)) {
          double value = 0.0;
          // from_chars parses the figure as a double; if parsing fails, value stays 0.0 and is
          // keyed as 0.0.
          std::from_chars(figure->data(), figure->data() + figure->size(), value);
          found[value] = *figure;
        }
      }
    }
    // Stops the test before begin() would be read on an empty map.
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.begin()->second, c.least) << c.column;
    EXPECT_EQ(found.rbegin()->second, c.most) << c.column;
  }
}

// The 724 dual-link rows carry 718 distinct RxMode numbers, so six rows repeat a number. Each of
// them repeats it at most once, and the six numbers are the ones listed.
TEST_F(RxCatalogueTest, DualLinkRowsRepeatTheirTwins) {
  std::map<std::int64_t, int> repeats;
  // Counts the rows of each RxMode; the map's size is the number of distinct RxMode values.
  for (const RxModeRow& row : dual_) ++repeats[wholeCell(row, "RxMode")];
  EXPECT_EQ(repeats.size(), 718u);
  std::set<std::int64_t> twice;
  for (const auto& [rxMode, count] : repeats) {
    EXPECT_LE(count, 2) << "RxMode " << rxMode;
    if (count == 2) twice.insert(rxMode);
  }
  EXPECT_EQ(twice, (std::set<std::int64_t>{14, 338, 339, 1173, 1177, 1925}));

  // Four lanes and eight converters per link at most, and a few more rows
  // that have no dual-link form.
  int beyondTwoLinks = 0;
  std::set<std::int64_t> others;
  // Walks the single-link rows whose RxMode has no dual-link row, 1008 - 718 = 290 of them. Rows
  // with more than four lanes or more than eight converters are counted; the rest are listed by
  // RxMode.
  for (const RxModeRow& row : single_) {
    const std::int64_t rxMode = wholeCell(row, "RxMode");
    if (repeats.contains(rxMode)) continue;
    if (wholeCell(row, "L") > 4 || wholeCell(row, "M") > 8)
      ++beyondTwoLinks;
    else
      others.insert(rxMode);
  }
  // 283 counted rows plus the 7 listed ones make up the 290.
  EXPECT_EQ(beyondTwoLinks + others.size(), 290u);
  EXPECT_EQ(beyondTwoLinks, 283);
  EXPECT_EQ(others, (std::set<std::int64_t>{270, 274, 516, 1332, 1370, 1372, 1374}));

  // The six numbers that the repeating rows carry name no single-link row.
  std::set<std::int64_t> singleRxModes;
  // These six are the OriginalRxMode values of the repeating dual-link rows at positions 451, 452,
  // 453, 455, 456 and 460.
  for (const RxModeRow& row : single_) singleRxModes.insert(wholeCell(row, "RxMode"));
  for (const std::int64_t original : {1329, 1331, 1333, 1343, 1347, 1427})
    EXPECT_FALSE(singleRxModes.contains(original)) << original;
}

// For the first 170 rows, DualLinkMode equals the position. At position 170 it jumps to 198,
// skipping 28 numbers.
TEST_F(RxCatalogueTest, DualLinkModeFollowsThePositionUntilItJumps) {
  for (std::size_t position = 0; position < 170; ++position)
    EXPECT_EQ(wholeCell(dual_[position], "DualLinkMode"), static_cast<std::int64_t>(position));
  EXPECT_EQ(wholeCell(dual_[170], "DualLinkMode"), 198);
}

// equalRows compares only the thirteen dialogue columns, so these pairs agree in all of them.
// Exact set equality also fails if any further look-alike group appears.
TEST_F(RxCatalogueTest, OnlyTheNamedPairsOfRowsLookAlike) {
  // positionOf finds these single-link rows by RxMode, so the test does not fix their positions.
  const std::size_t a1 = positionOf(single_, 1266), b1 = positionOf(single_, 1612);
  const std::size_t a2 = positionOf(single_, 1275), b2 = positionOf(single_, 1814);
  EXPECT_EQ(equalRows(single_), (std::set<std::set<std::size_t>>{{a1, b1}, {a2, b2}}));
  // Several pairs join one of the repeating rows at positions 451 to 460 with an earlier row; for
  // instance, 405 and 455 are the two rows that carry RxMode 1173.
  EXPECT_EQ(equalRows(dual_), (std::set<std::set<std::size_t>>{
                                  {14, 453},
                                  {214, 451},
                                  {215, 460},
                                  {405, 455},
                                  {406, 456},
                                  {439, 572},
                                  {444, 626},
                                  {452, 677},
                              }));

  // The single-link pairs are equal in every column but RxMode.
  for (const auto& [a, b] : {std::pair{a1, b1}, std::pair{a2, b2}}) {
    // Every stored column except RxMode is read through that column's read function, so the two
    // rows of each pair differ in RxMode alone.
    for (const auto& column : rxSingleLinkColumns()) {
      if (column.name == "RxMode") continue;
      EXPECT_EQ(column.read(single_[a]), column.read(single_[b])) << column.name;
    }
  }
}

// Each case pins a single-link position to its RxMode and its run key of framer, JESDMode,
// SSelect, CoarseDec, FineDec and Async, so the rows must keep their listed order. Positions 234
// to 237 hold RxMode 234, 236, 238 and 239, so the numbering skips where the positions do not.
TEST_F(RxCatalogueTest, ListingIsReadInOrder) {
  // Block ends, a line of two runs, and tokens with their own RxMode.
  struct Case {
    std::size_t position;
    std::int64_t rxMode;
    std::string_view framer;
    std::int64_t jesdMode, sSelect, coarseDec, fineDec;
    std::string_view async;
  };
  const Case cases[] = {
      {0, 0, "C", 0, 0, 2, 8, "False"},        {263, 274, "C", 0, 0, 2, 16, "False"},
      {264, 294, "B", 3, 0, 3, 4, "False"},    {482, 516, "B", 4, 0, 2, 16, "False"},
      {483, 605, "C", 0, 0, 4, 12, "False"},   {607, 729, "B", 17, 1, 6, 8, "False"},
      {608, 1173, "C", 6, 0, 2, 3, "False"},   {683, 1446, "C", 11, 0, 3, 4, "False"},
      {684, 1472, "C", 11, 2, 3, 1, "False"},  {833, 1652, "C", 32, 1, 6, 2, "False"},
      {834, 1736, "C", 4, 1, 2, 3, "True"},    {848, 1754, "C", 21, 1, 4, 2, "True"},
      {849, 1767, "B", 2, 0, 2, 8, "False"},   {936, 1864, "B", 31, 1, 6, 16, "False"},
      {937, 1921, "B", 3, 1, 2, 3, "True"},    {967, 1952, "B", 17, 1, 3, 2, "True"},
      {968, 1997, "C", 29, 0, 2, 24, "False"}, {1007, 2071, "B", 5, 0, 4, 4, "True"},
      {22, 22, "C", 2, 0, 4, 8, "False"},      {23, 23, "C", 2, 1, 2, 4, "False"},
      {234, 234, "C", 17, 0, 2, 2, "False"},   {235, 236, "C", 17, 0, 3, 2, "False"},
      {236, 238, "C", 17, 0, 4, 2, "False"},   {237, 239, "C", 17, 0, 4, 3, "False"},
  };
  for (const Case& c : cases) {
    // SCOPED_TRACE labels every failure below with the position, and ASSERT_LT ends the test
    // before an index past the table is used.
    SCOPED_TRACE("position " + std::to_string(c.position));
    ASSERT_LT(c.position, single_.size());
    expectCells(single_[c.position], {{"RxMode", whole(c.rxMode)},
                                      {"JESDFramer", text(c.framer)},
                                      {"JESDMode", whole(c.jesdMode)},
                                      {"SSelect", whole(c.sSelect)},
                                      {"CoarseDec", whole(c.coarseDec)},
                                      {"FineDec", whole(c.fineDec)},
                                      {"Async", text(c.async)}});
  }

  // A run's range names its first and last RxMode, not every number between.
  std::vector<std::int64_t> c17_0;
  // Picks the rows of framer C, JESDMode 17 and SSelect 0 in table order. Vector equality checks
  // that order too: 234 to 242 near the start, then 664 to 666 and 1184 later.
  for (const RxModeRow& row : single_)
    if (findCell(row, "JESDFramer") == text("C") && wholeCell(row, "JESDMode") == 17 &&
        wholeCell(row, "SSelect") == 0)
      c17_0.push_back(wholeCell(row, "RxMode"));
  EXPECT_EQ(c17_0,
            (std::vector<std::int64_t>{234, 236, 238, 239, 240, 241, 242, 664, 665, 666, 1184}));
}

// Each case ties a dual-link position to its RxMode and DualLinkMode; both jump between runs, as
// at position 170 with RxMode 294 and DualLinkMode 198. Positions 451 to 460 return to lower
// RxMode numbers such as 338, 14 and 339.
TEST_F(RxCatalogueTest, DualLinkRunsStartAtTheirRxModeAndDualLinkMode) {
  struct Case {
    std::size_t position;
    std::int64_t rxMode, dualLinkMode;
  };
  const Case cases[] = {
      {0, 0, 0},         {114, 132, 114},   {160, 196, 160},   {170, 294, 198},   {314, 605, 360},
      {347, 642, 393},   {359, 670, 405},   {405, 1173, 754},  {409, 1183, 758},  {410, 1204, 760},
      {417, 1239, 769},  {437, 1264, 789},  {442, 1271, 794},  {444, 1275, 796},  {448, 1322, 827},
      {451, 338, 830},   {452, 1925, 832},  {453, 14, 834},    {454, 1338, 837},  {455, 1173, 840},
      {456, 1177, 842},  {457, 1369, 856},  {458, 1405, 887},  {459, 1410, 890},  {460, 339, 898},
      {461, 1428, 899},  {462, 1431, 902},  {468, 1472, 910},  {543, 1581, 985},  {599, 1736, 1095},
      {602, 1753, 1098}, {604, 1767, 1108}, {624, 1812, 1128}, {673, 1921, 1225}, {694, 1997, 1254},
      {704, 2009, 1264}, {706, 2026, 1272}, {707, 2028, 1274}, {711, 2034, 1278}, {713, 2053, 1287},
      {719, 2061, 1293}, {722, 2069, 1298}, {723, 2071, 1299},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("position " + std::to_string(c.position));
    // Ends the test before an index past the table is used.
    ASSERT_LT(c.position, dual_.size());
    expectCells(dual_[c.position],
                {{"RxMode", whole(c.rxMode)}, {"DualLinkMode", whole(c.dualLinkMode)}});
  }
}

// Each case names an RxMode together with its position; the gaps between runs move the two apart,
// as with RxMode 364 at position 334. In these rows MaxDataRate is MaxRate / TotDec cut to a whole
// number, for example 3000 / 16 = 187.5 giving 187.
TEST_F(RxCatalogueTest, SingleLinkRowsThatStandOut) {
  struct Case {
    std::int64_t rxMode;
    std::size_t position;
    ExpectedCells cells;
  };
  // The JESD204C rows here fit LaneRate = floor(MaxRate × 33/32 × NP × M / (L × TotDec)); for
  // RxMode 0 that is 3000 × 33/32 × 16 × 8 / (1 × 16) = 24750. The JESD204B rows fit 10/8 in place
  // of 33/32; for RxMode 2071 that is 4000 × 10/8 × 12 × 8 / (2 × 16) = 15000.
  const Case cases[] = {
      {0,
       0,
       {{"JESDFramer", text("C")},
        {"JESD 204 Mode", text("JESD204C")},
        {"JESDMode", whole(0)},
        {"SSelect", whole(0)},
        {"L", whole(1)},
        {"M", whole(8)},
        {"F", whole(16)},
        {"S", whole(1)},
        {"K", whole(32)},
        {"E", whole(2)},
        {"NP", whole(16)},
        {"CoarseDec", whole(2)},
        {"FineDec", whole(8)},
        {"TotDec", whole(16)},
        {"Total Decimation", whole(16)},
        {"T Dec", whole(16)},
        {"C Dec", whole(2)},
        {"F Dec", whole(8)},
        {"MaxRate", whole(3000)},
        {"LaneRate", whole(24750)},
        {"MaxDataRate", whole(187)},
        {"PRD", whole(9999)},
        {"JTX_Lat", text("177.0")},
        {"DDC_Lat", text("761.0")},
        {"Total_Lat", text("938.0")},
        {"Async", text("False")},
        {"Dual Link", flag(false)}}},
      // Its own MaxRate: the rule would give 6000.
      {75,
       75,
       {{"JESDMode", whole(5)},
        {"CoarseDec", whole(4)},
        {"FineDec", whole(6)},
        {"MaxRate", whole(2400)},
        {"LaneRate", whole(4950)},
        {"MaxDataRate", whole(100)}}},
      {104,
       104,
       {{"TotDec", whole(1)},
        {"JTX_Lat", text("23.0")},
        {"DDC_Lat", whole(0)},
        {"Total_Lat", whole(0)}}},
      // 6666 and two thirds, cut.
      {364,
       334,
       {{"JESDFramer", text("B")},
        {"JESDMode", whole(7)},
        {"CoarseDec", whole(6)},
        {"FineDec", whole(3)},
        {"Async", text("True")},
        {"MaxRate", whole(6000)},
        {"LaneRate", whole(6666)},
        {"MaxDataRate", whole(333)},
        {"Total_Lat", text("993.36111111")}}},
      // 6187.5, cut; 6000 / 96 = 62.5, cut.
      {612,
       490,
       {{"JESDMode", whole(1)},
        {"TotDec", whole(96)},
        {"MaxRate", whole(6000)},
        {"LaneRate", whole(6187)},
        {"MaxDataRate", whole(62)}}},
      // Its own LaneRate, one above the 16219 of the rule.
      {1173,
       608,
       {{"JESDMode", whole(6)},
        {"CoarseDec", whole(2)},
        {"FineDec", whole(3)},
        {"MaxRate", whole(2949)},
        {"LaneRate", whole(16220)},
        {"MaxDataRate", whole(491)}}},
      {2069,
       1006,
       {{"JESDMode", whole(30)},
        {"Async", text("True")},
        {"MaxRate", whole(4000)},
        {"JTX_Lat", text("314.8333333")},
        {"DDC_Lat", text("1568.0")},
        {"Total_Lat", text("1882.8333333")}}},
      {2071,
       1007,
       {{"JESDFramer", text("B")},
        {"JESDMode", whole(5)},
        {"Async", text("True")},
        {"JTX_Lat", whole(0)},
        {"DDC_Lat", text("783.0")},
        {"Total_Lat", text("783.0")},
        {"MaxRate", whole(4000)},
        {"LaneRate", whole(15000)},
        {"MaxDataRate", whole(250)},
        {"PRD", whole(5)}}},
  };
  // Checks the RxMode at the position first, then only the listed cells. Where listed, Total_Lat
  // is JTX_Lat plus DDC_Lat, as in 177.0 + 761.0 = 938.0. The TotDec 1 row is the exception: its
  // DDC_Lat and Total_Lat are the whole number 0.
  for (const Case& c : cases) {
    SCOPED_TRACE("RxMode " + std::to_string(c.rxMode));
    ASSERT_LT(c.position, single_.size());
    EXPECT_EQ(findCell(single_[c.position], "RxMode"), whole(c.rxMode));
    expectCells(single_[c.position], c.cells);
  }
}

// Each case checks both link RxMode cells against RxMode, and both link lane rates against one
// shared value that can differ from LaneRate. Position 453 has 24330 on its links where its
// LaneRate is 24750, and positions 451, 452 and 460 have 14745 against 15000.
TEST_F(RxCatalogueTest, DualLinkRowsThatStandOut) {
  struct Case {
    std::size_t position;
    std::int64_t rxMode, originalRxMode, dualLinkMode, linkLaneRate, laneRate;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 24750, 24750},
      // Link lane rates at the 6000 that the MaxRate rule would give.
      {75, 75, 75, 75, 12375, 4950},
      {451, 338, 1329, 830, 14745, 15000},
      {452, 1925, 1331, 832, 14745, 15000},
      {453, 14, 1333, 834, 24330, 24750},
      {454, 1338, 1338, 837, 24330, 24330},
      {455, 1173, 1343, 840, 16220, 16220},
      {456, 1177, 1347, 842, 16220, 16220},
      {457, 1369, 1369, 856, 16220, 16220},
      {458, 1405, 1405, 887, 24330, 24330},
      {459, 1410, 1410, 890, 16220, 16220},
      {460, 339, 1427, 898, 14745, 15000},
      {723, 2071, 2071, 1299, 15000, 15000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("position " + std::to_string(c.position));
    expectCells(dual_[c.position], {{"RxMode", whole(c.rxMode)},
                                    {"Link0_RxMode", whole(c.rxMode)},
                                    {"Link1_RxMode", whole(c.rxMode)},
                                    {"OriginalRxMode", whole(c.originalRxMode)},
                                    {"DualLinkMode", whole(c.dualLinkMode)},
                                    {"Link0_LaneRate", whole(c.linkLaneRate)},
                                    {"Link1_LaneRate", whole(c.linkLaneRate)},
                                    {"LaneRate", whole(c.laneRate)},
                                    {"Dual Link", flag(true)}});
  }

  // Position 75's link lane rates are its LaneRate rule at a MaxRate of 6000:
  // floor(6000 x 33/32 x NP x M / (L x TotDec)).
  const RxModeRow& row = dual_[75];
  // All in int64, multiplying before the single division so the floor is taken once: 6000 × 33 ×
  // 12 × 8 = 19008000, divided by 32 × 2 × 24 = 1536, gives exactly 12375.
  EXPECT_EQ(6000 * 33 * wholeCell(row, "NP") * wholeCell(row, "M") /
                (32 * wholeCell(row, "L") * wholeCell(row, "TotDec")),
            12375);
}

// Each case lists every single-link column in stored order, so adding, dropping or moving a column
// fails here, as does a changed value.
TEST_F(RxCatalogueTest, SingleLinkWholeRowsHoldTheirListedValues) {
  struct Case {
    std::size_t position;
    ExpectedCells cells;  // every column, in stored order
  };
  // clang-format off
  const Case cases[] = {
      // The first row, RxMode 0: PRD 9999 for JESDMode 0.
      {0,
       {{"C2R", whole(0)}, {"TotDec", whole(16)}, {"E", whole(2)}, {"JESDMode", whole(0)},
        {"LaneRate", whole(24750)}, {"M", whole(8)}, {"K", whole(32)}, {"F", whole(16)},
        {"SSelect", whole(0)}, {"L", whole(1)}, {"JESDFramer", text("C")}, {"S", whole(1)},
        {"MaxRate", whole(3000)}, {"FineDec", whole(8)}, {"NP", whole(16)},
        {"Async", text("False")}, {"CoarseDec", whole(2)}, {"RxMode", whole(0)},
        {"MaxDataRate", whole(187)}, {"Total Decimation", whole(16)}, {"T Dec", whole(16)},
        {"F Dec", whole(8)}, {"C Dec", whole(2)}, {"JESD 204 Mode", text("JESD204C")},
        {"DV Verified", text("True")}, {"TXFE dual link mode", flag(false)},
        {"bit repeat", text("")}, {"PRD", whole(9999)}, {"Dual Link", flag(false)},
        {"JTX_Lat", text("177.0")}, {"DDC_Lat", text("761.0")}, {"Total_Lat", text("938.0")},
        {"", text("")}}},
      // Its own MaxRate, 2400 where the rule gives 6000.
      {75,
       {{"C2R", whole(0)}, {"TotDec", whole(24)}, {"E", whole(3)}, {"JESDMode", whole(5)},
        {"LaneRate", whole(4950)}, {"M", whole(8)}, {"K", whole(128)}, {"F", whole(6)},
        {"SSelect", whole(0)}, {"L", whole(2)}, {"JESDFramer", text("C")}, {"S", whole(1)},
        {"MaxRate", whole(2400)}, {"FineDec", whole(6)}, {"NP", whole(12)},
        {"Async", text("False")}, {"CoarseDec", whole(4)}, {"RxMode", whole(75)},
        {"MaxDataRate", whole(100)}, {"Total Decimation", whole(24)}, {"T Dec", whole(24)},
        {"F Dec", whole(6)}, {"C Dec", whole(4)}, {"JESD 204 Mode", text("JESD204C")},
        {"DV Verified", text("True")}, {"TXFE dual link mode", flag(false)},
        {"bit repeat", text("")}, {"PRD", whole(5)}, {"Dual Link", flag(false)},
        {"JTX_Lat", text("67.0")}, {"DDC_Lat", text("1285.0")}, {"Total_Lat", text("1352.0")},
        {"", text("")}}},
      // TotDec 1: DDC_Lat and Total_Lat the whole number 0 beside a JTX_Lat text.
      {104,
       {{"C2R", whole(0)}, {"TotDec", whole(1)}, {"E", whole(1)}, {"JESDMode", whole(7)},
        {"LaneRate", whole(24750)}, {"M", whole(2)}, {"K", whole(128)}, {"F", whole(2)},
        {"SSelect", whole(0)}, {"L", whole(2)}, {"JESDFramer", text("C")}, {"S", whole(1)},
        {"MaxRate", whole(1500)}, {"FineDec", whole(1)}, {"NP", whole(16)},
        {"Async", text("False")}, {"CoarseDec", whole(1)}, {"RxMode", whole(104)},
        {"MaxDataRate", whole(1500)}, {"Total Decimation", whole(1)}, {"T Dec", whole(1)},
        {"F Dec", whole(1)}, {"C Dec", whole(1)}, {"JESD 204 Mode", text("JESD204C")},
        {"DV Verified", text("True")}, {"TXFE dual link mode", flag(false)},
        {"bit repeat", text("")}, {"PRD", whole(7)}, {"Dual Link", flag(false)},
        {"JTX_Lat", text("23.0")}, {"DDC_Lat", whole(0)}, {"Total_Lat", whole(0)}, {"", text("")}}},
      // A JESD204B row with Async "True"; 6666 and two thirds, cut.
      {334,
       {{"C2R", whole(0)}, {"TotDec", whole(18)}, {"E", whole(0)}, {"JESDMode", whole(7)},
        {"LaneRate", whole(6666)}, {"M", whole(2)}, {"K", whole(32)}, {"F", whole(2)},
        {"SSelect", whole(0)}, {"L", whole(2)}, {"JESDFramer", text("B")}, {"S", whole(1)},
        {"MaxRate", whole(6000)}, {"FineDec", whole(3)}, {"NP", whole(16)}, {"Async", text("True")},
        {"CoarseDec", whole(6)}, {"RxMode", whole(364)}, {"MaxDataRate", whole(333)},
        {"Total Decimation", whole(18)}, {"T Dec", whole(18)}, {"F Dec", whole(3)},
        {"C Dec", whole(6)}, {"JESD 204 Mode", text("JESD204B")}, {"DV Verified", text("True")},
        {"TXFE dual link mode", flag(false)}, {"bit repeat", text("")}, {"PRD", whole(7)},
        {"Dual Link", flag(false)}, {"JTX_Lat", text("27.36111111")}, {"DDC_Lat", text("966.0")},
        {"Total_Lat", text("993.36111111")}, {"", text("")}}},
      // Its own LaneRate, 16220 where the rule gives 16219.
      {608,
       {{"C2R", whole(0)}, {"TotDec", whole(6)}, {"E", whole(1)}, {"JESDMode", whole(6)},
        {"LaneRate", whole(16220)}, {"M", whole(4)}, {"K", whole(64)}, {"F", whole(4)},
        {"SSelect", whole(0)}, {"L", whole(2)}, {"JESDFramer", text("C")}, {"S", whole(1)},
        {"MaxRate", whole(2949)}, {"FineDec", whole(3)}, {"NP", whole(16)},
        {"Async", text("False")}, {"CoarseDec", whole(2)}, {"RxMode", whole(1173)},
        {"MaxDataRate", whole(491)}, {"Total Decimation", whole(6)}, {"T Dec", whole(6)},
        {"F Dec", whole(3)}, {"C Dec", whole(2)}, {"JESD 204 Mode", text("JESD204C")},
        {"DV Verified", text("True")}, {"TXFE dual link mode", flag(false)},
        {"bit repeat", text("")}, {"PRD", whole(6)}, {"Dual Link", flag(false)},
        {"JTX_Lat", text("45.0")}, {"DDC_Lat", text("319.0")}, {"Total_Lat", text("364.0")},
        {"", text("")}}},
      // The last row: JTX_Lat the whole number 0, Total_Lat a text.
      {1007,
       {{"C2R", whole(0)}, {"TotDec", whole(16)}, {"E", whole(0)}, {"JESDMode", whole(5)},
        {"LaneRate", whole(15000)}, {"M", whole(8)}, {"K", whole(32)}, {"F", whole(6)},
        {"SSelect", whole(0)}, {"L", whole(2)}, {"JESDFramer", text("B")}, {"S", whole(1)},
        {"MaxRate", whole(4000)}, {"FineDec", whole(4)}, {"NP", whole(12)}, {"Async", text("True")},
        {"CoarseDec", whole(4)}, {"RxMode", whole(2071)}, {"MaxDataRate", whole(250)},
        {"Total Decimation", whole(16)}, {"T Dec", whole(16)}, {"F Dec", whole(4)},
        {"C Dec", whole(4)}, {"JESD 204 Mode", text("JESD204B")}, {"DV Verified", text("True")},
        {"TXFE dual link mode", flag(false)}, {"bit repeat", text("")}, {"PRD", whole(5)},
        {"Dual Link", flag(false)}, {"JTX_Lat", whole(0)}, {"DDC_Lat", text("783.0")},
        {"Total_Lat", text("783.0")}, {"", text("")}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    // SCOPED_TRACE names the position, and ASSERT_LT stops before indexing past the table. The
    // names are checked against rxSingleLinkColumns, not against the row itself.
    SCOPED_TRACE("position " + std::to_string(c.position));
    ASSERT_LT(c.position, single_.size());
    expectWholeRow(single_[c.position], rxSingleLinkColumns(), c.cells);
  }
}

// The dual-link stored order differs from the single-link one and begins with OriginalRxMode and
// the link columns, so these cases list all 39 names in that order.
TEST_F(RxCatalogueTest, DualLinkWholeRowsHoldTheirListedValues) {
  struct Case {
    std::size_t position;
    ExpectedCells cells;  // every column, in stored order
  };
  // clang-format off
  const Case cases[] = {
      // The first row.
      {0,
       {{"OriginalRxMode", whole(0)}, {"Link0_LaneRate", whole(24750)}, {"Link0_RxMode", whole(0)},
        {"Link1_LaneRate", whole(24750)}, {"DualLinkMode", whole(0)}, {"JESDFramer", text("C")},
        {"Link1_RxMode", whole(0)}, {"", text("")}, {"TotDec", whole(16)},
        {"Dual Link", flag(true)}, {"E", whole(2)}, {"JESDMode", whole(0)}, {"SSelect", whole(0)},
        {"K", whole(32)}, {"M", whole(8)}, {"L", whole(1)}, {"S", whole(1)},
        {"JTX_Lat", text("177.0")}, {"FineDec", whole(8)}, {"T Dec", whole(16)},
        {"TXFE dual link mode", flag(false)}, {"Async", text("False")},
        {"Total Decimation", whole(16)}, {"CoarseDec", whole(2)}, {"RxMode", whole(0)},
        {"F Dec", whole(8)}, {"C2R", whole(0)}, {"PRD", whole(9999)}, {"Total_Lat", text("938.0")},
        {"LaneRate", whole(24750)}, {"JESD 204 Mode", text("JESD204C")}, {"F", whole(16)},
        {"C Dec", whole(2)}, {"DV Verified", text("True")}, {"bit repeat", text("")},
        {"MaxRate", whole(3000)}, {"NP", whole(16)}, {"DDC_Lat", text("761.0")},
        {"MaxDataRate", whole(187)}}},
      // Link lane rates of its own, above its LaneRate.
      {75,
       {{"OriginalRxMode", whole(75)}, {"Link0_LaneRate", whole(12375)},
        {"Link0_RxMode", whole(75)}, {"Link1_LaneRate", whole(12375)}, {"DualLinkMode", whole(75)},
        {"JESDFramer", text("C")}, {"Link1_RxMode", whole(75)}, {"", text("")},
        {"TotDec", whole(24)}, {"Dual Link", flag(true)}, {"E", whole(3)}, {"JESDMode", whole(5)},
        {"SSelect", whole(0)}, {"K", whole(128)}, {"M", whole(8)}, {"L", whole(2)}, {"S", whole(1)},
        {"JTX_Lat", text("67.0")}, {"FineDec", whole(6)}, {"T Dec", whole(24)},
        {"TXFE dual link mode", flag(false)}, {"Async", text("False")},
        {"Total Decimation", whole(24)}, {"CoarseDec", whole(4)}, {"RxMode", whole(75)},
        {"F Dec", whole(6)}, {"C2R", whole(0)}, {"PRD", whole(5)}, {"Total_Lat", text("1352.0")},
        {"LaneRate", whole(4950)}, {"JESD 204 Mode", text("JESD204C")}, {"F", whole(6)},
        {"C Dec", whole(4)}, {"DV Verified", text("True")}, {"bit repeat", text("")},
        {"MaxRate", whole(2400)}, {"NP", whole(12)}, {"DDC_Lat", text("1285.0")},
        {"MaxDataRate", whole(100)}}},
      // An ordinary JESD204B row, where DualLinkMode first leaves the position.
      {170,
       {{"OriginalRxMode", whole(294)}, {"Link0_LaneRate", whole(15000)},
        {"Link0_RxMode", whole(294)}, {"Link1_LaneRate", whole(15000)},
        {"DualLinkMode", whole(198)}, {"JESDFramer", text("B")}, {"Link1_RxMode", whole(294)},
        {"", text("")}, {"TotDec", whole(12)}, {"Dual Link", flag(true)}, {"E", whole(0)},
        {"JESDMode", whole(3)}, {"SSelect", whole(0)}, {"K", whole(32)}, {"M", whole(2)},
        {"L", whole(1)}, {"S", whole(1)}, {"JTX_Lat", text("89.0")}, {"FineDec", whole(4)},
        {"T Dec", whole(12)}, {"TXFE dual link mode", flag(false)}, {"Async", text("False")},
        {"Total Decimation", whole(12)}, {"CoarseDec", whole(3)}, {"RxMode", whole(294)},
        {"F Dec", whole(4)}, {"C2R", whole(0)}, {"PRD", whole(3)}, {"Total_Lat", text("679.0")},
        {"LaneRate", whole(15000)}, {"JESD 204 Mode", text("JESD204B")}, {"F", whole(4)},
        {"C Dec", whole(3)}, {"DV Verified", text("True")}, {"bit repeat", text("")},
        {"MaxRate", whole(4500)}, {"NP", whole(16)}, {"DDC_Lat", text("590.0")},
        {"MaxDataRate", whole(375)}}},
      // Repeats RxMode 338 with an OriginalRxMode of its own and lower link lane rates.
      {451,
       {{"OriginalRxMode", whole(1329)}, {"Link0_LaneRate", whole(14745)},
        {"Link0_RxMode", whole(338)}, {"Link1_LaneRate", whole(14745)},
        {"DualLinkMode", whole(830)}, {"JESDFramer", text("B")}, {"Link1_RxMode", whole(338)},
        {"", text("")}, {"TotDec", whole(8)}, {"Dual Link", flag(true)}, {"E", whole(0)},
        {"JESDMode", whole(6)}, {"SSelect", whole(0)}, {"K", whole(32)}, {"M", whole(4)},
        {"L", whole(2)}, {"S", whole(1)}, {"JTX_Lat", text("45.0")}, {"FineDec", whole(4)},
        {"T Dec", whole(8)}, {"TXFE dual link mode", flag(false)}, {"Async", text("False")},
        {"Total Decimation", whole(8)}, {"CoarseDec", whole(2)}, {"RxMode", whole(338)},
        {"F Dec", whole(4)}, {"C2R", whole(0)}, {"PRD", whole(6)}, {"Total_Lat", text("469.0")},
        {"LaneRate", whole(15000)}, {"JESD 204 Mode", text("JESD204B")}, {"F", whole(4)},
        {"C Dec", whole(2)}, {"DV Verified", text("True")}, {"bit repeat", text("")},
        {"MaxRate", whole(3000)}, {"NP", whole(16)}, {"DDC_Lat", text("424.0")},
        {"MaxDataRate", whole(375)}}},
      // Repeats RxMode 1173 with an OriginalRxMode of its own; link lane rates as its LaneRate.
      {455,
       {{"OriginalRxMode", whole(1343)}, {"Link0_LaneRate", whole(16220)},
        {"Link0_RxMode", whole(1173)}, {"Link1_LaneRate", whole(16220)},
        {"DualLinkMode", whole(840)}, {"JESDFramer", text("C")}, {"Link1_RxMode", whole(1173)},
        {"", text("")}, {"TotDec", whole(6)}, {"Dual Link", flag(true)}, {"E", whole(1)},
        {"JESDMode", whole(6)}, {"SSelect", whole(0)}, {"K", whole(64)}, {"M", whole(4)},
        {"L", whole(2)}, {"S", whole(1)}, {"JTX_Lat", text("45.0")}, {"FineDec", whole(3)},
        {"T Dec", whole(6)}, {"TXFE dual link mode", flag(false)}, {"Async", text("False")},
        {"Total Decimation", whole(6)}, {"CoarseDec", whole(2)}, {"RxMode", whole(1173)},
        {"F Dec", whole(3)}, {"C2R", whole(0)}, {"PRD", whole(6)}, {"Total_Lat", text("364.0")},
        {"LaneRate", whole(16220)}, {"JESD 204 Mode", text("JESD204C")}, {"F", whole(4)},
        {"C Dec", whole(2)}, {"DV Verified", text("True")}, {"bit repeat", text("")},
        {"MaxRate", whole(2949)}, {"NP", whole(16)}, {"DDC_Lat", text("319.0")},
        {"MaxDataRate", whole(491)}}},
      // The last row, Async "True" with JTX_Lat the whole number 0.
      {723,
       {{"OriginalRxMode", whole(2071)}, {"Link0_LaneRate", whole(15000)},
        {"Link0_RxMode", whole(2071)}, {"Link1_LaneRate", whole(15000)},
        {"DualLinkMode", whole(1299)}, {"JESDFramer", text("B")}, {"Link1_RxMode", whole(2071)},
        {"", text("")}, {"TotDec", whole(16)}, {"Dual Link", flag(true)}, {"E", whole(0)},
        {"JESDMode", whole(5)}, {"SSelect", whole(0)}, {"K", whole(32)}, {"M", whole(8)},
        {"L", whole(2)}, {"S", whole(1)}, {"JTX_Lat", whole(0)}, {"FineDec", whole(4)},
        {"T Dec", whole(16)}, {"TXFE dual link mode", flag(false)}, {"Async", text("True")},
        {"Total Decimation", whole(16)}, {"CoarseDec", whole(4)}, {"RxMode", whole(2071)},
        {"F Dec", whole(4)}, {"C2R", whole(0)}, {"PRD", whole(5)}, {"Total_Lat", text("783.0")},
        {"LaneRate", whole(15000)}, {"JESD 204 Mode", text("JESD204B")}, {"F", whole(6)},
        {"C Dec", whole(4)}, {"DV Verified", text("True")}, {"bit repeat", text("")},
        {"MaxRate", whole(4000)}, {"NP", whole(12)}, {"DDC_Lat", text("783.0")},
        {"MaxDataRate", whole(250)}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE("position " + std::to_string(c.position));
    ASSERT_LT(c.position, dual_.size());
    // Checked against rxDualLinkColumns, whose order these cases follow.
    expectWholeRow(dual_[c.position], rxDualLinkColumns(), c.cells);
  }
}

// Dual-link rows are placed before single-link rows, 724 + 1008 = 1732 in all. Position 724 is
// then the first single-link row, RxMode 0, and position 0 is its dual-link twin.
TEST_F(RxCatalogueTest, RunListRepeatsItsFirstRowAtPosition724) {
  std::vector<RxModeRow> rx = dual_;
  rx.insert(rx.end(), single_.begin(), single_.end());
  ASSERT_EQ(rx.size(), 1732u);
  // Every single-link column except Dual Link must match between the two rows, while the Dual Link
  // flags must differ, as checked below.
  for (const auto& column : rxSingleLinkColumns()) {
    if (column.name == "Dual Link") continue;
    EXPECT_EQ(findCell(rx[724], column.name), findCell(rx[0], column.name)) << column.name;
  }
  EXPECT_EQ(findCell(rx[0], "Dual Link"), flag(true));
  EXPECT_EQ(findCell(rx[724], "Dual Link"), flag(false));
}

// Not a fixture test, so each builder is called directly and its results are compared with one
// another.
TEST(RxCatalogueBuildersTest, EveryCallBuildsNewRows) {
  using Builder = std::vector<RxModeRow> (*)();
  // Function pointers let one loop put both builders through the same checks.
  for (const Builder build : {Builder{&rxSingleLinkTable}, Builder{&rxDualLinkTable}}) {
    std::vector<RxModeRow> first = build();
    const std::vector<RxModeRow> second = build();
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(first.size(), second.size());
    // The LaneRate of a fresh row is a whole number; the test keeps it to compare after the first
    // result is changed.
    const auto stored = findCell(second[0], "LaneRate");
    ASSERT_TRUE(stored && std::holds_alternative<std::int64_t>(*stored));

    // What a run writes into its rows.
    first[0].laneRate = Number(24.75);
    // findCell reports no rxBW cell for a built row; one appears only once a Number is written
    // into it.
    first[0].rxBW = Number(100.0);
    first[0].async = "changed";
    // The second result, and a third build below, still hold the stored values, so changing one
    // result's rows leaves other results untouched.
    EXPECT_EQ(findCell(second[0], "LaneRate"), stored);
    EXPECT_EQ(findCell(second[0], "rxBW"), std::nullopt);
    EXPECT_NE(findCell(second[0], "Async"), text("changed"));
    EXPECT_EQ(findCell(build()[0], "LaneRate"), stored);
  }
}

// Names match exactly: case, spaces and spelling all count, and the empty name is a real column
// that holds empty text.
TEST_F(RxCatalogueTest, CellsAreFoundByTheirExactName) {
  struct Case {
    std::string_view name;
    std::optional<CellValue> inDual, inSingle;
  };
  // Positions 0 of both tables, RxMode 0.
  const Case cases[] = {
      {"", text(""), text("")},
      {"T Dec", whole(16), whole(16)},
      {"TXFE dual link mode", flag(false), flag(false)},
      {"Dual Link", flag(true), flag(false)},
      {"JESD 204 Mode", text("JESD204C"), text("JESD204C")},
      {"OriginalRxMode", whole(0), std::nullopt},
      {"Link1_LaneRate", whole(24750), std::nullopt},
      {"T dec", std::nullopt, std::nullopt},
      {"T Dec ", std::nullopt, std::nullopt},
      {"TDec", std::nullopt, std::nullopt},
      {" ", std::nullopt, std::nullopt},
      {"TXFE Dual Link Mode", std::nullopt, std::nullopt},
      {"Dual link", std::nullopt, std::nullopt},
      {"Total Int", std::nullopt, std::nullopt},
      {"N", std::nullopt, std::nullopt},
      {"rxBW", std::nullopt, std::nullopt},
  };
  // Each name is looked up in position 0 of both tables; the message quotes it so that spaces
  // show.
  for (const Case& c : cases) {
    EXPECT_EQ(findCell(dual_[0], c.name), c.inDual) << "'" << c.name << "'";
    EXPECT_EQ(findCell(single_[0], c.name), c.inSingle) << "'" << c.name << "'";
  }

  // One column of each table has the empty name; the names are unique, and a
  // single-link row has the dual-link columns but the six of the second link
  // and the dual-link numbering.
  std::multiset<std::string_view> dualNames, singleNames;
  // columnsOf gives 39 columns for a dual-link row and 33 for a single-link row.
  for (const auto& column : columnsOf(dual_[0])) dualNames.insert(column.name);
  for (const auto& column : columnsOf(single_[0])) singleNames.insert(column.name);
  EXPECT_EQ(dualNames.size(), 39u);
  EXPECT_EQ(singleNames.size(), 33u);
  EXPECT_EQ(dualNames.count(""), 1u);
  EXPECT_EQ(singleNames.count(""), 1u);
  // A set of the same names still holds 39, so no dual-link name repeats.
  EXPECT_EQ(std::set<std::string_view>(dualNames.begin(), dualNames.end()).size(), 39u);
  // multiset::erase by value removes every copy, here one each since the names are unique. That
  // leaves 39 - 6 = 33, which must equal the single-link names.
  std::multiset<std::string_view> dualLess = dualNames;
  for (const std::string_view name : {"OriginalRxMode", "Link0_LaneRate", "Link0_RxMode",
                                      "Link1_LaneRate", "DualLinkMode", "Link1_RxMode"})
    dualLess.erase(name);
  EXPECT_EQ(dualLess, singleNames);

  // A copy of the fixture's row, so the write below leaves single_ as it was built.
  RxModeRow written = single_[0];
  written.rxBW = Number(187.5);
  // After the write, findCell reports rxBW as a CellValue holding 187.5.
  EXPECT_EQ(findCell(written, "rxBW"), CellValue{187.5});
}

}  // namespace
}  // namespace quillon
