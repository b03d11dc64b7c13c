/*
 * Runs the Tx and Rx filter chains over the catalogue rows that load gives for a CV4410 worked
 * case. chainSteps repeats the chain one step at a time: converter count, stages, link mode, JESD
 * mode, bandwidth, valid lane rate. It records the row count after each step and then the lane
 * rates. The test checks that txFilterChain and rxFilterChain end with the same counts.
 * filterModes is then checked narrowing both sides to a chosen lane rate. The filter results are
 * lists of row pointers into the Candidates, so the Candidates must outlive them.
 */
#include "dialogue/filterChains.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "dialogue/filters.h"
#include "dialogue/laneRates.h"
#include "dialogue/questionFlow.h"

namespace quillon {
namespace {

// CV4410 with 8 fine and 4 coarse converters on both sides, Tx 12.0 GSPS,
// Rx 3.0 GSPS, no minimum bandwidths.
ProductLimits workedCase(LinkMode link, JesdMode flavour) {
  ProductLimits l = limits("CV4410");
  l.FDUC = l.FDDC = 8;
  l.CDUC = l.CDDC = 4;
  l.txLinkMode = l.rxLinkMode = link;
  l.JESD204 = flavour;
  l.tx_Fs = 12.0;
  l.rx_Fs = 3.0;
  l.txBW_min = l.rxBW_min = 0.0;
  return l;
}

// Row counts after each step of a direction's chain, then its lane rates.
template <class Row, class CountFilter, class StageFilter, class BandwidthFilter>
std::pair<std::vector<std::size_t>, std::vector<double>> chainSteps(
    const Rows<Row>& all, const ProductLimits& l, LinkMode link, CountFilter count,
    StageFilter stages, BandwidthFilter bandwidth) {
  std::vector<std::size_t> sizes{all.size()};
  // Lane rates are computed on every loaded row before any filtering, because filterValidLR and
  // LR_List later read each surviving row's laneRate.
  calculateLaneRate(all, l);
  Rows<Row> rows = count(all, l);
  sizes.push_back(rows.size());
  rows = stages(rows, l);
  sizes.push_back(rows.size());
  // The link filter uses the link argument, not the limits' own link modes; workedCase sets both
  // to the same value.
  rows = filterLinkMode(rows, link);
  sizes.push_back(rows.size());
  rows = filterJesdMode(rows, l.JESD204);
  sizes.push_back(rows.size());
  rows = bandwidth(rows, l);
  sizes.push_back(rows.size());
  rows = filterValidLR(rows);
  sizes.push_back(rows.size());
  return {sizes, LR_List(rows, l)};
}

TEST(FilterChainsTest, WorkedCaseStepByStep) {
  using Sizes = std::vector<std::size_t>;
  using Rates = std::vector<double>;
  struct Case {
    LinkMode link;
    Sizes tx;
    Rates txRates;
    Sizes rx;
    Rates rxRates;
  };
  // Each Sizes vector holds: loaded, after count, after stages, after link, after JESD, after
  // bandwidth, after valid lane rate. For single-link Tx that is 1121, 137, 137, 53, 14, 14, 7.
  // The 7 surviving rows yield only three rates, so LR_List lists each distinct rate once, in
  // ascending order.
  const Case cases[] = {
      {LinkMode::SINGLE,
       {1121, 137, 137, 53, 14, 14, 7},
       {10.0, 13.3333, 15.0},
       {1732, 403, 403, 95, 48, 48, 44},
       {2.5, 3.75, 5.0, 7.5, 10.0, 15.0}},
      {LinkMode::DUAL,
       {1121, 137, 137, 84, 25, 25, 11},
       {10.0, 11.25, 13.3333, 15.0},
       {1732, 403, 403, 308, 132, 132, 113},
       {1.875, 2.5, 3.75, 5.0, 7.5, 10.0, 11.25, 15.0}},
  };
  for (const auto& c : cases) {
    const ProductLimits l = workedCase(c.link, JesdMode::JESD204B);
    Candidates candidates = load(l);
    const auto [txSizes, txRates] =
        chainSteps(candidates.tx, l, c.link, tx_filt_M, filterInterp, tx_minBW);
    const auto [rxSizes, rxRates] =
        chainSteps(candidates.rx, l, c.link, rx_filt_M, filterDec, rx_minBW);
    EXPECT_EQ(txSizes, c.tx) << toText(c.link);
    EXPECT_EQ(txRates, c.txRates) << toText(c.link);
    EXPECT_EQ(rxSizes, c.rx) << toText(c.link);
    EXPECT_EQ(rxRates, c.rxRates) << toText(c.link);
    // The chains the question flow calls give the same rows.
    Candidates fresh = load(l);
    EXPECT_EQ(txFilterChain(fresh.tx, l).size(), c.tx.back());
    EXPECT_EQ(rxFilterChain(fresh.rx, l).size(), c.rx.back());
  }
}

// Collects the distinct lane rates, as doubles, so the expected sets ignore how many rows share a
// rate.
std::set<double> ratesOf(const RxList& rows) {
  std::set<double> rates;
  for (const RxModeRow* row : rows) rates.insert(row->laneRate.toDouble());
  return rates;
}

TEST(FilterModesTest, NarrowsToTheChosenLaneRates) {
  struct Case {
    LinkMode link;
    JesdMode flavour;
    Number LR;
    std::optional<double> rxLR;
    std::size_t tx, rx;
    std::set<double> rxRates;
  };
  // rxLR, when set and non-zero, keeps only Rx rows at exactly that rate. For example, 10.0 leaves
  // 12 of the 28 rows. An rxLR of 0.0 behaves like no rxLR, and an LR of 0 leaves no rows on
  // either side. With LR 15.0, Rx keeps 3.75, 7.5 and 15.0 but drops 2.5, 5.0 and 10.0.
  const Case cases[] = {
      {LinkMode::SINGLE, JesdMode::JESD204B, 15.0, std::nullopt, 2, 16, {3.75, 7.5, 15.0}},
      {LinkMode::SINGLE, JesdMode::JESD204B, 10.0, std::nullopt, 3, 28, {2.5, 5.0, 10.0}},
      {LinkMode::SINGLE, JesdMode::JESD204B, 10.0, 10.0, 3, 12, {10.0}},
      {LinkMode::DUAL, JesdMode::JESD204B, 15.0, std::nullopt, 5, 68, {3.75, 7.5, 15.0}},
      {LinkMode::DUAL, JesdMode::JESD204B, 15.0, 15.0, 5, 32, {15.0}},
      {LinkMode::DUAL, JesdMode::JESD204C, 18.5625, std::nullopt, 2, 5, {9.2812, 18.5625}},
      {LinkMode::SINGLE, JesdMode::JESD204B, 0, std::nullopt, 0, 0, {}},
      {LinkMode::SINGLE, JesdMode::JESD204B, 15.0, 0.0, 2, 16, {3.75, 7.5, 15.0}},
  };
  for (const auto& c : cases) {
    ProductLimits l = workedCase(c.link, c.flavour);
    Candidates candidates = load(l);
    const TxList tx = txFilterChain(candidates.tx, l);
    const RxList rx = rxFilterChain(candidates.rx, l);
    l.LR = c.LR;
    l.rxLR = c.rxLR;
    const auto [rxFinal, txFinal] = filterModes(rx, tx, l);
    EXPECT_EQ(txFinal.size(), c.tx) << toText(c.link) << " " << toText(c.LR);
    EXPECT_EQ(rxFinal.size(), c.rx) << toText(c.link) << " " << toText(c.LR);
    EXPECT_EQ(ratesOf(rxFinal), c.rxRates) << toText(c.link) << " " << toText(c.LR);
    // Running it again on its own result changes nothing.
    EXPECT_EQ(filterModes(rxFinal, txFinal, l), std::make_pair(rxFinal, txFinal));
  }
}

TEST(FilterModesTest, JesdCDualLinkAdmitsOneRowAtHalfTheRate) {
  ProductLimits l = workedCase(LinkMode::DUAL, JesdMode::JESD204C);
  Candidates candidates = load(l);
  const TxList tx = txFilterChain(candidates.tx, l);
  const RxList rx = rxFilterChain(candidates.rx, l);
  // 18.5625 / 2 = 9.28125, which the rows hold as 9.2812. The row at that rate still survives the
  // narrowing to 18.5625, so the match tolerates that rounding.
  EXPECT_EQ(LR_List(tx, l), (std::vector<double>{12.375, 16.5, 18.5625, 22.0, 24.75}));
  EXPECT_EQ(LR_List(rx, l),
            (std::vector<double>{6.1875, 8.25, 9.2812, 12.375, 16.5, 18.5625, 24.75}));
  l.LR = 18.5625;
  const RxList rxFinal = filterModes(rx, tx, l).first;
  const auto half = std::find_if(rxFinal.begin(), rxFinal.end(), [](const RxModeRow* row) {
    return row->laneRate == Number(9.2812);
  });
  ASSERT_NE(half, rxFinal.end());
  EXPECT_EQ((*half)->rxMode, 2069);
}

TEST(FilterModesTest, ReceiveOnlyMatchesExactly) {
  ProductLimits l = workedCase(LinkMode::SINGLE, JesdMode::JESD204B);
  l.tx_en = false;
  Candidates candidates = load(l);
  // With tx_en false, load gives no Tx rows.
  EXPECT_TRUE(candidates.tx.empty());
  const RxList rx = rxFilterChain(candidates.rx, l);
  l.LR = 15.0;
  // With an empty Tx list, Rx is matched exactly: only 15.0 remains, without the 3.75 and 7.5 kept
  // when Tx rows are present.
  const auto [rxFinal, txFinal] = filterModes(rx, TxList{}, l);
  EXPECT_TRUE(txFinal.empty());
  EXPECT_EQ(ratesOf(rxFinal), (std::set<double>{15.0}));
}

TEST(ConverterCountTest, BypassOnlyLeavesNoModeAfterTheStages) {
  ProductLimits l = limits("CV4410");
  l.DUC_bp = l.DDC_bp = 3;
  Candidates candidates = load(l);
  const TxList tx = tx_filt_M(candidates.tx, l);
  const RxList rx = rx_filt_M(candidates.rx, l);
  EXPECT_EQ(tx.size(), 33u);
  EXPECT_EQ(rx.size(), 54u);
  // Bypass-only counts leave rows after the count filter, but for these limits none of them
  // survive either stage filter.
  EXPECT_TRUE(filterInterp(tx, l).empty());
  EXPECT_TRUE(filterDec(rx, l).empty());
}

TEST(BandwidthTest, CapOfTheOneRowAboveFiveGigahertz) {
  ProductLimits l = limits("CV4410");
  l.DUC_bp = 1;
  l.tx_Fs = 12.0;
  l.txBW_min = 5000.0;
  l.JESD204 = JesdMode::JESD204B_AND_JESD204C;
  Candidates candidates = load(l);
  const TxList tx = txFilterChain(candidates.tx, l);
  // A minimum of 5000 still admits this row, whose written bandwidth is the capped 1200.0. Its
  // lane rate, 24.75, is the JESD204C upper bound.
  ASSERT_EQ(tx.size(), 1u);
  EXPECT_EQ(tx[0]->txMode, 110);
  EXPECT_EQ(toText(*tx[0]->txBW), "1200.0");
  EXPECT_EQ(toText(tx[0]->laneRate), "24.75");
}

}  // namespace
}  // namespace quillon
