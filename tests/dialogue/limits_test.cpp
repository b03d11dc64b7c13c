/*
 * Checks the device limits that limits() returns for each product name, and the answer fields it
 * leaves for the dialogue to fill. Each limit is compared as printed text, so a whole "12" and a
 * real "2.9" are told apart. A name that does not match exactly, including "cv4420" in lower case
 * or an empty name, gets the CV4410 values with the given name kept. Calling limits() with no name
 * matches CV4410.
 */
#include "dialogue/limits.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

// Every device limit in its printed form, which shows its kind.
std::vector<std::string> printed(const ProductLimits& l) {
  // The order here must match the expected vectors in the test below, and the two enable flags are
  // spelled True or False.
  return {l.product,
          toText(l.DUC_bp),
          toText(l.txFs_min),
          toText(l.txFs_max),
          toText(l.txBW_max),
          toText(l.txBW_min),
          toText(l.dac),
          toText(l.DDC_bp),
          toText(l.rxFs_min),
          toText(l.rxFs_max),
          toText(l.rxBW_max),
          toText(l.rxBW_min),
          toText(l.adc),
          l.tx_en ? "True" : "False",
          l.rx_en ? "True" : "False",
          toText(l.tx_Fs),
          toText(l.rx_Fs),
          toText(l.productDelay)};
}

TEST(LimitsTest, EveryProductAndAnUnknownName) {
  using V = std::vector<std::string>;
  struct Case {
    const char* name;
    V expected;
  };
  const Case cases[] = {
      {"CV4410",
       {"CV4410", "0", "2.9", "12", "1.2", "0", "4", "0", "1.45", "4", "1.6", "0", "4", "True",
        "True", "0", "0", "96"}},
      {"CV4420",
       {"CV4420", "0", "2.9", "12", "2.4", "0", "4", "0", "1.45", "6", "3", "0", "2", "True",
        "True", "0", "0", "101"}},
      {"CV4630",
       {"CV4630", "0", "2.9", "12", "2.4", "0", "4", "0", "1.45", "6", "2.4", "0", "2", "True",
        "True", "0", "0", "101"}},
      {"CV4650",
       {"CV4650", "0", "2.9", "12", "1.2", "0", "4", "0", "1.45", "4", "1.6", "0", "2", "True",
        "True", "0", "0", "101"}},
      {"CV4270",
       {"CV4270", "0", "2.9", "12", "1.2", "0", "0", "0", "1.45", "6", "3", "0", "2", "False",
        "True", "0", "0", "101"}},
      {"CV4290",
       {"CV4290", "0", "2.9", "12", "1.2", "0", "0", "0", "1.45", "4", "1.6", "0", "4", "False",
        "True", "0", "0", "96"}},
      {"CV4170",
       {"CV4170", "0", "2.9", "12", "1.2", "0", "4", "0", "1.45", "4", "1.6", "0", "0", "True",
        "False", "0", "0", "0"}},
      {"cv4420",
       {"cv4420", "0", "2.9", "12", "1.2", "0", "4", "0", "1.45", "4", "1.6", "0", "4", "True",
        "True", "0", "0", "96"}},
      {"",
       {"", "0", "2.9", "12", "1.2", "0", "4", "0", "1.45", "4", "1.6", "0", "4", "True", "True",
        "0", "0", "96"}},
  };
  // The lower-case "cv4420" case expects CV4410's 1.2 bandwidth and delay of 96, not CV4420's 2.4
  // and 101, so the name match is case-sensitive.
  for (const auto& c : cases) EXPECT_EQ(printed(limits(c.name)), c.expected) << c.name;
  EXPECT_EQ(printed(limits()), cases[0].expected);
}

TEST(LimitsTest, AnswersStartUnset) {
  const ProductLimits l = limits("CV4410");
  // The four converter counts must sum to zero before any answer is given.
  EXPECT_EQ(l.FDUC + l.CDUC + l.FDDC + l.CDDC, 0);
  // LR starts as a whole-number zero rather than a real, and rxLR stays empty until a receive lane
  // rate is chosen.
  EXPECT_TRUE(l.LR.isWhole());
  EXPECT_EQ(l.LR, Number(0));
  EXPECT_FALSE(l.rxLR.has_value());
  EXPECT_EQ(l.txLinkMode, LinkMode::SINGLE_AND_DUAL);
}

TEST(LimitsTest, TheLeastTxRateHalvedIsTheLeastRxRate) {
  // Worked: the least transmit rate of 2.9, halved, gives 1.45, the least receive rate.
  EXPECT_EQ(limits().txFs_min / 2, limits().rxFs_min);
}

}  // namespace
}  // namespace quillon
