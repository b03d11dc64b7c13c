/*
 * Tests the lane-rate calculation over the transmit link table and the list of lane rates offered
 * to the user. The first test sets a sample rate, computes rates for every row through a pointer
 * list, then checks one row's rate as printed text and whether filterValidLR keeps it. The others
 * show that LR_List returns distinct ascending rates of the rows whose flavour the limits allow,
 * and that "H" rows never pass the mode and lane-rate filters.
 */
#include "dialogue/laneRates.h"

#include <gtest/gtest.h>

#include "catalogue/tx/txLinkLatency.h"
#include "dialogue/filters.h"

namespace quillon {
namespace {

struct TxRateCase {
  double sampleRate;
  std::size_t txMode;
  const char* stored;
  bool valid;
};

TEST(CalculateLaneRateTest, TxRowsLeftToRightRoundedToFourDecimals) {
  // Mode 0 goes from 24.75 at 6 GSPS to 49.5 at 12 GSPS, which filterValidLR rejects. Mode 143
  // stores 0.0 and is also rejected.
  const TxRateCase cases[] = {
      {12.0, 0, "49.5", false},  {6.0, 0, "24.75", true},     {12.0, 229, "13.3333", true},
      {12.0, 143, "0.0", false}, {3.5, 123, "21.6562", true}, {3.1, 123, "19.1812", true},
      {12.0, 42, "22.0", true},
  };
  for (const auto& c : cases) {
    // Each case starts from a fresh table, because calculateLaneRate writes into the rows the list
    // points at.
    std::vector<TxModeRow> table = txLinkTable();
    ProductLimits l = limits();
    l.tx_Fs = c.sampleRate;
    const TxList all = listOf(table);
    calculateLaneRate(all, l);
    const TxModeRow& row = table[c.txMode];
    EXPECT_TRUE(row.laneRate.isReal()) << c.txMode;
    EXPECT_EQ(toText(row.laneRate), c.stored) << c.txMode << " at " << c.sampleRate;
    const TxList valid = filterValidLR(TxList{&table[c.txMode]});
    EXPECT_EQ(valid.size(), c.valid ? 1u : 0u) << c.txMode << " at " << c.sampleRate;
  }
}

TEST(LaneRateListTest, DistinctAscendingOfTheRunsFlavour) {
  std::vector<TxModeRow> table(4);
  const double rates[] = {15.0, 10.0, 15.0, 12.0};
  for (std::size_t i = 0; i < table.size(); ++i) {
    table[i].jesd204Mode = i == 3 ? "JESD204C" : "JESD204B";
    table[i].laneRate = rates[i];
  }
  ProductLimits l = limits();
  l.JESD204 = JesdMode::JESD204B;
  // Row 3 is JESD204C, so its 12.0 appears only when both flavours are allowed, and the repeated
  // 15.0 appears once.
  EXPECT_EQ(LR_List(listOf(table), l), (std::vector<double>{10.0, 15.0}));
  l.JESD204 = JesdMode::JESD204B_AND_JESD204C;
  EXPECT_EQ(LR_List(listOf(table), l), (std::vector<double>{10.0, 12.0, 15.0}));
  EXPECT_TRUE(LR_List(TxList{}, l).empty());
}

TEST(LaneRateListTest, HRowsNeverReachTheList) {
  std::vector<TxModeRow> table = txLinkTable();
  ProductLimits l = limits();
  l.tx_Fs = 12.0;
  l.JESD204 = JesdMode::JESD204B_AND_JESD204C;
  const TxList all = listOf(table);
  calculateLaneRate(all, l);
  for (const TxModeRow* row : filterValidLR(filterJesdMode(all, l.JESD204)))
    EXPECT_NE(row->jesd204Mode, "H") << row->txMode;
}

}  // namespace
}  // namespace quillon
