/*
 * Tests the console questions that fill a ProductLimits, and the caps derived from it. Each test
 * gives a Dialogue its canned answers, one per line, and the console consumes them in order. The
 * test then compares everything written to d.out with the exact expected prompts. Q2 asks only the
 * questions the product and earlier answers allow, so each expected transcript is built by joining
 * the prompt constants below.
 */
#include "dialogue/deviceQuestions.h"

#include <gtest/gtest.h>

#include <sstream>

#include "dialogue/util/dialogue.h"

namespace quillon {
namespace {

// Each constant is one exact prompt, trailing space included. kF2 and kF4 differ only in the
// product-dependent upper bound for bypass channels, so that bound is part of what the transcript
// checks.
const std::string kA =
    "How many Fine Digital Up-Converter (FDUC) are used? (0 to bypass, up to 8) \n";
const std::string kB =
    "How many Coarse Digital Up-Converter (CDUC) will be used? (0 to bypass, up to 4) \n";
const std::string kC4 =
    "How many Channels bypass the Digital Up-Converter? (0 to disable, up to 4) \n";
const std::string kD =
    "How many Fine Digital Down-Converter (FDDC) are used? (0 to bypass, up to 8) \n";
const std::string kE =
    "How many Coarse Digital Down-Converter (CDDC) will be used? (0 to bypass, up to 4) \n";
const std::string kF2 =
    "How many Channels bypass the Digital Down-Converter? (0 to disable, up to 2) \n";
const std::string kF4 =
    "How many Channels bypass the Digital Down-Converter? (0 to disable, up to 4) \n";

TEST(Q1Test, OffersTheProductsAndReturnsTheChosenLimits) {
  // The answer 5 picks the fifth listed entry, CV4270, because the menu numbers its entries from
  // 1.
  Dialogue d("5\n");
  const ProductLimits l = Q1(d.console);
  EXPECT_EQ(l.product, "CV4270");
  EXPECT_EQ(d.out.str(),
            "Please select product\n\t1\tCV4410\n\t2\tCV4420\n\t3\tCV4630\n\t4\tCV4650\n"
            "\t5\tCV4270\n\t6\tCV4290\n\t7\tCV4170\nEnter index of selection\n");
}

TEST(Q2Test, AsksWhatTheProductHasAndDisablesOnBypassZero) {
  struct Case {
    const char* product;
    const char* answers;
    std::string questions;  // the whole output
    std::int64_t FDUC, CDUC, DUC_bp, FDDC, CDDC, DDC_bp;
    bool tx_en, rx_en;
  };
  // A direction whose coarse count is zero also gets the bypass question. If that bypass is
  // answered 0 too, the direction is disabled and its fine count is stored as 0. In the second
  // case the answer 8 for FDUC ends as FDUC 0 with tx_en false. Out-of-range answers (9 against 8,
  // 3 against 2) print a limits message and are asked again. Non-numeric answers like "x" print
  // "Invalid input" and are asked again.
  const Case cases[] = {
      {"CV4410", "8\n4\n8\n4\n", kA + kB + kD + kE, 8, 4, 0, 8, 4, 0, true, true},
      {"CV4410", "8\n0\n0\n0\n0\n4\n", kA + kB + kC4 + kD + kE + kF4, 8, 0, 0, 0, 0, 4, false,
       true},
      {"CV4410", "0\n0\n0\n0\n0\n0\n", kA + kB + kC4 + kD + kE + kF4, 0, 0, 0, 0, 0, 0, false,
       false},
      {"CV4270", "0\n2\n", kD + kE, 0, 0, 0, 0, 2, 0, false, true},
      {"CV4290", "8\n0\n2\n", kD + kE + kF4, 0, 0, 0, 8, 0, 2, false, true},
      {"CV4170", "0\n0\n4\n", kA + kB + kC4, 0, 0, 4, 0, 0, 0, true, false},
      {"CV4650", "0\n0\n1\n0\n0\n3\n2\n",
       kA + kB + kC4 + kD + kE + kF2 +
           "3 Analog to Digital Converters is not within the limits of 0 and 2\n" + kF2,
       0, 0, 1, 0, 0, 2, true, true},
      {"CV4410", "9\nx\n8\n4\n8\n4\n",
       kA + "9 Digital to Analog Converters is not within the limits of 0 and 8\n" + kA +
           "Invalid input, try again\n" + kA + kB + kD + kE,
       8, 4, 0, 8, 4, 0, true, true},
  };
  for (const auto& c : cases) {
    // Each case gets its own Dialogue and a fresh limits(product), so no answers or counts leak
    // between cases.
    Dialogue d(c.answers);
    ProductLimits l = limits(c.product);
    Q2(d.console, l);
    EXPECT_EQ(d.out.str(), c.questions) << c.product << " " << c.answers;
    EXPECT_EQ(std::vector<std::int64_t>({l.FDUC, l.CDUC, l.DUC_bp, l.FDDC, l.CDDC, l.DDC_bp}),
              std::vector<std::int64_t>({c.FDUC, c.CDUC, c.DUC_bp, c.FDDC, c.CDDC, c.DDC_bp}))
        << c.product << " " << c.answers;
    EXPECT_EQ(l.tx_en, c.tx_en) << c.product << " " << c.answers;
    EXPECT_EQ(l.rx_en, c.rx_en) << c.product << " " << c.answers;
  }
}

TEST(LinkAndFlavourQuestionsTest, ReturnTheChosenMember) {
  // The two answers are used in order: 3 goes to the link menu and 2 to the JESD menu. The "Rx"
  // argument only shows up inside the first prompt.
  Dialogue d("3\n2\n");
  EXPECT_EQ(getLinkMode(d.console, "Rx"), LinkMode::SINGLE_AND_DUAL);
  EXPECT_EQ(getJesdMode(d.console), JesdMode::JESD204C);
  EXPECT_EQ(d.out.str(),
            "For Rx, consider the following modes:\n\t1\tSingle Link\n\t2\tDual Link\n"
            "\t3\tSingle And Dual Link\nEnter index of selection\n"
            "Select the following JESD modes to include\n\t1\tJESD204B\n\t2\tJESD204C\n"
            "\t3\tJESD204B AND JESD204C\nEnter index of selection\n");
}

TEST(CapsTest, FirstMatchingConditionDecides) {
  struct Case {
    std::int64_t converters, fine, coarse, bypass;
    std::int64_t txIbw, rxIbw, txFs;
  };
  // Read across: converters, fine, coarse, bypass, then expected Tx bandwidth, Rx bandwidth and Tx
  // sample rate. A non-zero fine count gives 600/610 whether or not there are bypass channels.
  // Coarse alone gives a result that depends on the converter count. Bypass 4 is the only row that
  // gives a Tx rate of 4 instead of 12. Bypass 3 and bypass 1 give the same caps.
  const Case cases[] = {
      {4, 8, 4, 0, 600, 610, 12},   {4, 8, 0, 4, 600, 610, 12},   {4, 0, 4, 0, 1600, 1221, 12},
      {2, 0, 2, 0, 3200, 1628, 12}, {0, 0, 2, 0, 4800, 2442, 12}, {4, 0, 0, 4, 2000, 2000, 4},
      {4, 0, 0, 3, 6000, 3000, 12}, {4, 0, 0, 1, 6000, 3000, 12},
  };
  for (const auto& c : cases) {
    ProductLimits l = limits();
    // Both directions are set to identical counts, so one row checks the Tx and Rx caps together.
    l.dac = l.adc = c.converters;
    l.FDUC = l.FDDC = c.fine;
    l.CDUC = l.CDDC = c.coarse;
    l.DUC_bp = l.DDC_bp = c.bypass;
    EXPECT_EQ(getMaxTxIbw(l), c.txIbw) << c.converters << c.fine << c.coarse << c.bypass;
    EXPECT_EQ(getMaxRxIbw(l), c.rxIbw) << c.converters << c.fine << c.coarse << c.bypass;
    EXPECT_EQ(getMaxTxFs(l), c.txFs) << c.converters << c.fine << c.coarse << c.bypass;
  }
}

}  // namespace
}  // namespace quillon
