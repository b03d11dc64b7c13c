/*
 * Drives the whole question sequence with scripted answers and checks what it prints and decides.
 * Each FlowCase gives the answers, texts that must or must not appear, the expected receive lane
 * rate, and optionally how many receive modes remain at the chosen lane rate. That count is
 * recomputed with filterModes after clearing rxLR. Every case requires prompts to consume exactly
 * its answers. Other tests show that enabling no channels yields no result, and that load builds
 * fresh candidate rows on each call.
 */
#include "dialogue/questionFlow.h"

#include <gtest/gtest.h>

#include <sstream>

#include "dialogue/filterChains.h"
#include "platform/fakePlatform.h"

namespace quillon {
namespace {

struct FlowCase {
  const char* name;
  const char* answers;  // every answer the questions take, and no more
  std::vector<std::string> shown;
  std::vector<std::string> notShown;
  // Empty when the flow never asks for a receive lane rate.
  std::optional<double> rxLR;
  std::optional<std::size_t> rxAtLaneRate;  // Rx modes left at the chosen lane rate
};

// Searched for in the output to tell whether the receive lane-rate question was asked.
const std::string kRxLaneRateQuestion =
    "Choose an Rx Lane Rate, the below Rx Lane Rates support Tx/Rx with previous constraints "
    "(GBPS): \n";

TEST(PromptsTest, BranchesOfTheFlow) {
  // The first two cases set the branch point. With 20 receive modes left the question is skipped
  // and rxLR stays empty; with 21 it is asked, and answer 1 picks 11.0. Rates print at full double
  // precision, for example 3.3333333333333335.
  const FlowCase cases[] = {
      {"20 Rx modes at the lane rate: no Rx lane-rate question",
       "1\n0\n1\n0\n1\n1\n1\n2\n12\n0\n1\n0\n2\n",
       {"Supported Tx Lane rates (GBPS): [12.375, 16.5, 18.5625, 24.75]\n"},
       {kRxLaneRateQuestion},
       std::nullopt,
       20},
      {"21 Rx modes at the lane rate: the Rx lane-rate question",
       "1\n2\n1\n2\n1\n2\n2\n2\n12\n0\n1\n0\n3\n1\n",
       {kRxLaneRateQuestion},
       {},
       11.0,
       21},
      {"Tx 10 GSPS: Rx rates exactly as divided",
       "1\n8\n4\n8\n4\n1\n1\n1\n10\n0\n1\n0\n1\n",
       {"\t1\t3.3333333333333335\n\t2\t2.5\nEnter index of selection\n"},
       {},
       std::nullopt,
       std::nullopt},
      {"CV4420 Tx 12 GSPS: three Rx rates",
       "2\n8\n4\n8\n4\n1\n1\n1\n12\n0\n1\n0\n1\n",
       {"[1.45-6]: \n\t1\t6.0\n\t2\t4.0\n\t3\t3.0\nEnter index of selection\n"},
       {},
       std::nullopt,
       std::nullopt},
      {"Tx 2.9 GSPS: half of it is the least Rx rate",
       "1\n8\n4\n8\n4\n1\n1\n1\n2.9\n0\n2\n0\n1\n",
       {"\t1\t2.9\n\t2\t1.45\nEnter index of selection\n"},
       {},
       std::nullopt,
       std::nullopt},
      {"every DAC channel bypassed: Tx rate up to 4 and 2000 MHz",
       "1\n0\n0\n4\n8\n4\n1\n1\n1\n4\n0\n1\n0\n",
       {"Please enter desired Tx Sample rate (GSPS) [2.9-4]\n",
        "Please enter min Tx instantaneous Bandwidth (MHz) (2000MHz max):\n",
        "Supported Tx Lane rates (GBPS): []\n"},
       {"Choose a Tx Lane Rate"},
       std::nullopt,
       std::nullopt},
      {"Tx disabled by bypass 0: Rx rate asked directly",
       "1\n8\n0\n0\n8\n4\n1\n1\n3\n0\n6\n",
       {"Please enter desired Rx Sample rate (GSPS) [1.45-4]Please enter min Rx",
        "Choose a Rx Lane Rate (GBPS): \n\n"},
       {"For Tx,", "Tx Sample rate", "Supported"},
       std::nullopt,
       std::nullopt},
  };
  for (const auto& c : cases) {
    std::istringstream in(c.answers);
    std::ostringstream out;
    Console console(in, out);
    FakePlatform platform;
    // With NO_COLOR set, the output holds no colour codes, so plain substrings can be found in it.
    platform.variables["NO_COLOR"] = "1";
    auto run = prompts(console, platform);
    ASSERT_TRUE(run.has_value()) << c.name;
    // Any leftover answer means the flow asked fewer questions than the script expects.
    EXPECT_EQ(in.peek(), std::char_traits<char>::eof()) << c.name << ": answers left over";
    for (const auto& text : c.shown)
      EXPECT_NE(out.str().find(text), std::string::npos) << c.name << ": " << text;
    for (const auto& text : c.notShown)
      EXPECT_EQ(out.str().find(text), std::string::npos) << c.name << ": " << text;
    EXPECT_EQ(run->limits.rxLR, c.rxLR) << c.name;
    if (c.rxAtLaneRate) {
      // rxLR is cleared so that filterModes counts receive modes at the lane rate without
      // narrowing to the chosen receive rate.
      ProductLimits withoutRxLaneRate = run->limits;
      withoutRxLaneRate.rxLR.reset();
      EXPECT_EQ(filterModes(run->candidates.rx, run->candidates.tx, withoutRxLaneRate).first.size(),
                *c.rxAtLaneRate)
          << c.name;
    }
  }
}

TEST(PromptsTest, NoChannelsEndsTheProgram) {
  std::istringstream in("1\n8\n0\n0\n8\n0\n0\n");
  std::ostringstream out;
  Console console(in, out);
  FakePlatform platform;
  platform.variables["NO_COLOR"] = "1";
  EXPECT_FALSE(prompts(console, platform).has_value());
  EXPECT_TRUE(out.str().ends_with("No channels enabled.  End of program\n"));
}

TEST(LoadTest, FreshRowsDualLinkFirst) {
  const ProductLimits l = limits("CV4410");
  // Receive rows with dualLink set come first: index 723 is the last of them, and 724 starts the
  // single-link rows at rxMode 0.
  Candidates first = load(l);
  ASSERT_EQ(first.tx.size(), 1121u);
  ASSERT_EQ(first.rx.size(), 1732u);
  EXPECT_TRUE(first.rx[723]->dualLink);
  EXPECT_FALSE(first.rx[724]->dualLink);
  EXPECT_EQ(first.rx[724]->rxMode, 0);
  // Changing a row from the first load must not show in a second load, which gives the table value
  // again.
  first.tx[0]->laneRate = 49.5;
  EXPECT_EQ(load(l).tx[0]->laneRate, Number(24750));
  ProductLimits receiveOnly = limits("CV4270");
  // CV4270 has Tx disabled, so load gives it no transmit candidates.
  EXPECT_TRUE(load(receiveOnly).tx.empty());
}

}  // namespace
}  // namespace quillon
