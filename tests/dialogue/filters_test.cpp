/*
 * Unit tests for each filter on small hand-built row tables, checking which rows survive and what
 * the filters write back into them. Each filter takes a Rows list of pointers into a table, made
 * by listOf. kept turns the result back into table indices by pointer difference, so the expected
 * vectors also fix the order of survivors.
 */
#include "dialogue/filters.h"

#include <gtest/gtest.h>

#include <cmath>

#include "dialogue/laneRates.h"

namespace quillon {
namespace {

TxModeRow txRow(bool dual, std::int64_t M, std::int64_t coarse, std::int64_t fine) {
  TxModeRow row;
  row.dualLink = dual;
  row.M = M;
  row.coarseInt = coarse;
  row.fineInt = fine;
  // totalInt is set to the product of the two stage factors.
  row.totalInt = coarse * fine;
  return row;
}

// Which of `table`'s rows a filter keeps, by index.
template <class Row>
std::vector<std::size_t> kept(std::vector<Row>& table, const Rows<Row>& result) {
  std::vector<std::size_t> indices;
  // The pointer difference is only meaningful because every result pointer points into the same
  // table.
  for (const Row* row : result) indices.push_back(static_cast<std::size_t>(row - table.data()));
  return indices;
}

TEST(ConverterCountTest, FineCountAloneDecidesWhenGiven) {
  std::vector<TxModeRow> table{txRow(true, 8, 4, 4), txRow(false, 16, 4, 4), txRow(false, 8, 4, 4),
                               txRow(true, 16, 4, 4)};
  ProductLimits l = limits();
  l.FDUC = 8;
  l.CDUC = 4;
  l.DUC_bp = 3;
  // With FDUC set, only the fine count matters: 8 fine converters keep the dual row with M 8 and
  // the single row with M 16. The coarse count and bypass channels have no effect.
  EXPECT_EQ(kept(table, tx_filt_M(listOf(table), l)), (std::vector<std::size_t>{0, 1}));
}

TEST(ConverterCountTest, CoarseAndBypassChannels) {
  // dual T=1, dual T>1, single T=1, single T>1, each with M of 1, 2, 3, 4 and 6.
  std::vector<TxModeRow> table;
  // Index layout: dual coarse 1 is 0–4, dual coarse 2 is 5–9, single coarse 1 is 10–14, single
  // coarse 2 is 15–19. Within each group, M runs 1, 2, 3, 4, 6.
  for (bool dual : {true, false})
    for (std::int64_t coarse : {1, 2})
      for (std::int64_t M : {1, 2, 3, 4, 6}) table.push_back(txRow(dual, M, coarse, 1));
  struct Case {
    std::int64_t coarse, bypass;
    std::vector<std::size_t> expected;
  };
  // Two coarse plus two bypass and four coarse with no bypass both keep rows 1, 8 and 13. Zero of
  // both keeps nothing.
  const Case cases[] = {
      {0, 0, {}},
      {0, 3, {7, 12, 19}},     // ch 3: dual T=1 would need M 1.5
      {1, 1, {0, 6, 11, 18}},  // ch 2: dual T=1 M 1, dual T>1 M 2, single T=1 M 2, single M 4
      {2, 2, {1, 8, 13}},      // ch 4: the single-link row would need M 8
      {4, 0, {1, 8, 13}},
  };
  for (const auto& c : cases) {
    ProductLimits l = limits();
    l.CDUC = c.coarse;
    l.DUC_bp = c.bypass;
    EXPECT_EQ(kept(table, tx_filt_M(listOf(table), l)), c.expected) << c.coarse << "+" << c.bypass;
  }
}

TEST(StagesTest, FineAndCoarseCountsPickTheStages) {
  std::vector<TxModeRow> table{txRow(false, 1, 1, 1), txRow(false, 1, 2, 1), txRow(false, 1, 2, 4)};
  struct Case {
    std::int64_t fine, coarse;
    std::vector<std::size_t> expected;
  };
  // Row 0 has no extra stages, row 1 has coarse only, and row 2 has coarse and fine. No converters
  // keeps row 0. Coarse alone keeps row 1. Fine with coarse keeps rows 1 and 2. Fine without
  // coarse keeps nothing.
  const Case cases[] = {{0, 0, {0}}, {0, 4, {1}}, {8, 4, {1, 2}}, {8, 0, {}}};
  for (const auto& c : cases) {
    ProductLimits l = limits();
    l.FDUC = c.fine;
    l.CDUC = c.coarse;
    EXPECT_EQ(kept(table, filterInterp(listOf(table), l)), c.expected) << c.fine << "," << c.coarse;
  }
}

TEST(LinkAndFlavourTest, SelectByColumnAndPassAllForBoth) {
  std::vector<TxModeRow> table(3);
  table[0].dualLink = true;
  table[0].jesd204Mode = "JESD204B";
  table[1].jesd204Mode = "JESD204C";
  // Rows not set to dual are single, and "H" matches no single flavour. The combined link and
  // flavour options still return every row, "H" included.
  table[2].jesd204Mode = "H";
  const TxList all = listOf(table);
  EXPECT_EQ(kept(table, filterLinkMode(all, LinkMode::DUAL)), (std::vector<std::size_t>{0}));
  EXPECT_EQ(kept(table, filterLinkMode(all, LinkMode::SINGLE)), (std::vector<std::size_t>{1, 2}));
  EXPECT_EQ(filterLinkMode(all, LinkMode::SINGLE_AND_DUAL), all);
  EXPECT_EQ(kept(table, filterJesdMode(all, JesdMode::JESD204C)), (std::vector<std::size_t>{1}));
  EXPECT_EQ(filterJesdMode(all, JesdMode::JESD204B_AND_JESD204C), all);
}

TEST(BandwidthTest, WritesTheRoundedBandwidthOrTheCapOfTheLimitsKind) {
  struct Case {
    bool rx;
    const char* product;
    double rate;
    std::int64_t total;
    double minimum;
    std::optional<const char*> bandwidth;  // nothing: the row fails the minimum
  };
  // The bandwidth is written to the row only when it passes; otherwise the row's field stays
  // empty. The minimum is compared before rounding: 386.66 passes and shows as 386.67, while
  // 386.67 fails. It is also compared before capping: 5000 passes a row capped at 1200.0, while
  // 6000.5 fails. The cap depends on product and direction. Rx at 6.0/1 gives 1600.0, 2400.0 or
  // 3000.0 depending on the product.
  const Case cases[] = {
      {false, "CV4410", 12.0, 16, 0, "600.0"},
      {true, "CV4410", 3.0, 8, 0, "305.25"},
      {true, "CV4410", 1.5, 8, 0, "152.62"},
      {true, "CV4410", 1.45, 4, 0, "295.07"},
      {false, "CV4410", 2.9, 6, 386.66, "386.67"},
      {false, "CV4410", 2.9, 6, 386.67, std::nullopt},
      // A bandwidth exactly at the minimum passes; the least minimum above it does not.
      {false, "CV4410", 12.0, 16, 600.0, "600.0"},
      {false, "CV4410", 12.0, 16, std::nextafter(600.0, 1e9), std::nullopt},
      {true, "CV4410", 3.0, 1, 1500.0, "1500.0"},
      {true, "CV4410", 3.0, 1, std::nextafter(1500.0, 1e9), std::nullopt},
      {false, "CV4410", 12.0, 1, 5000, "1200.0"},  // minimum above the cap still passes
      {false, "CV4420", 12.0, 1, 0, "2400.0"},
      {true, "CV4410", 6.0, 1, 0, "1600.0"},
      {true, "CV4630", 6.0, 1, 0, "2400.0"},
      {true, "CV4420", 6.0, 1, 0, "3000.0"},  // equal to the whole-number cap 3000: not capped
      {false, "CV4410", 12.0, 1, 6000.5, std::nullopt},
  };
  for (const auto& c : cases) {
    ProductLimits l = limits(c.product);
    std::optional<Number> written;
    std::size_t passed = 0;
    if (c.rx) {
      l.rx_Fs = c.rate;
      l.rxBW_min = c.minimum;
      std::vector<RxModeRow> table(1);
      table[0].totalDecimation = c.total;
      passed = rx_minBW(listOf(table), l).size();
      written = table[0].rxBW;
    } else {
      l.tx_Fs = c.rate;
      l.txBW_min = c.minimum;
      std::vector<TxModeRow> table(1);
      table[0].totalInt = c.total;
      passed = tx_minBW(listOf(table), l).size();
      written = table[0].txBW;
    }
    EXPECT_EQ(passed, c.bandwidth ? 1u : 0u) << c.product << " " << c.rate << "/" << c.total;
    EXPECT_EQ(written ? std::optional<std::string>(toText(*written)) : std::nullopt,
              c.bandwidth ? std::optional<std::string>(*c.bandwidth) : std::nullopt)
        << c.product << " " << c.rate << "/" << c.total;
  }
}

TEST(LaneRateMatchTest, MultiplesAtTwoDecimals) {
  std::vector<RxModeRow> table(5);
  const double rates[] = {16.5, 8.25, 4.125, 4.13, 9.2812};
  for (std::size_t i = 0; i < table.size(); ++i) table[i].laneRate = rates[i];
  const RxList all = listOf(table);
  // 4.125 is kept for 16.5 but 4.13 is not. 9.2812 is kept for 18.5625. A zero target or an empty
  // list keeps nothing.
  EXPECT_EQ(kept(table, filterLrIsMultiple(all, 16.5)), (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_EQ(kept(table, filterLrIsMultiple(all, 18.5625)), (std::vector<std::size_t>{4}));
  EXPECT_EQ(kept(table, filterLrExactMatch(all, 8.25)), (std::vector<std::size_t>{1}));
  EXPECT_TRUE(filterLrIsMultiple(all, 0).empty());
  EXPECT_TRUE(filterLrExactMatch(all, 0).empty());
  EXPECT_TRUE(filterLrIsMultiple(RxList{}, 16.5).empty());
}

TEST(LaneRateBoundsTest, BothEndsIncludedPerFlavour) {
  struct Case {
    const char* flavour;
    double rate;
    bool valid;
  };
  // Both bounds are inclusive for each flavour. Any other flavour, here "H", is never valid.
  const Case cases[] = {
      {"JESD204B", 1.0, true},      {"JESD204B", 15.5, true},     {"JESD204B", 0.9999, false},
      {"JESD204B", 15.5001, false}, {"JESD204C", 6.0, true},      {"JESD204C", 24.75, true},
      {"JESD204C", 5.9999, false},  {"JESD204C", 24.7501, false}, {"JESD204B", 10.0, true},
      {"JESD204C", 10.0, true},     {"H", 10.0, false},
  };
  for (const auto& c : cases) {
    std::vector<TxModeRow> table(1);
    table[0].jesd204Mode = c.flavour;
    table[0].laneRate = c.rate;
    EXPECT_EQ(filterValidLR(listOf(table)).size(), c.valid ? 1u : 0u) << c.flavour << " " << c.rate;
  }
}

}  // namespace
}  // namespace quillon
