/*
 * Runs one run's questions: the device, loading the catalogue rows, link modes and flavour, then
 * each enabled direction's sample rate, bandwidth, filter chain and lane-rate list, and finally
 * the lane-rate choice. Answers accumulate in the Prompted limits while its candidate lists
 * narrow. Tx comes before Rx because, with both enabled, the Rx sample rate is picked from
 * divisions of the Tx rate. A single-direction run returns after that direction's lane-rate
 * choice; a run with both ends in chooseSharedLaneRate.
 */
#include "dialogue/questionFlow.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "catalogue/rx/rxDualLinkLatency2.h"
#include "catalogue/rx/rxSingleLinkLatency2.h"
#include "catalogue/tx/txLinkLatency.h"
#include "dialogue/deviceQuestions.h"
#include "dialogue/filterChains.h"
#include "dialogue/laneRates.h"
#include "dialogue/util/banner.h"
#include "dialogue/util/questions.h"
#include "numbers/number.h"

namespace quillon {
namespace {

// More Rx modes than this at the chosen lane rate, and the Rx rate is asked too.
constexpr std::size_t kRxModesWithoutRxLaneRate = 20;

std::string range(const Number& lower, const Number& upper) {
  std::string text = "[";
  text += toText(lower);
  text += '-';
  text += toText(upper);
  text += ']';
  return text;
}

void askTxBlock(Console& console, ProductLimits& limits) {
  // Writes tx_Fs and then txBW_min, both of which the Tx filter chain reads.
  const std::int64_t maxTxFs = getMaxTxFs(limits);
  limits.tx_Fs = promptWithRange(
      console,
      "Please enter desired Tx Sample rate (GSPS) " + range(limits.txFs_min, maxTxFs) + "\n",
      limits.txFs_min, maxTxFs, "(GSPS) Tx Sample Rate ", asReal);
  const std::int64_t maxIbw = getMaxTxIbw(limits);
  limits.txBW_min = promptWithRange(
      console,
      "Please enter min Tx instantaneous Bandwidth (MHz) (" + formatWhole(maxIbw) + "MHz max):\n",
      0, maxIbw, "MHz", asReal);
}

void askRxBlock(Console& console, ProductLimits& limits) {
  // When the rate was already picked from the Tx divisions, it is not asked again.
  if (limits.rx_Fs == Number(0))
    limits.rx_Fs = promptWithRange(
        console,
        "Please enter desired Rx Sample rate (GSPS) " + range(limits.rxFs_min, limits.rxFs_max),
        limits.rxFs_min, limits.rxFs_max, "(GSPS) Rx Sample Rate ", asReal);
  const std::int64_t maxIbw = getMaxRxIbw(limits);
  limits.rxBW_min = promptWithRange(
      console,
      "Please enter min Rx instantaneous Bandwidth (MHz) (" + formatWhole(maxIbw) + "MHz max):\n",
      0, maxIbw, "MHz", asReal);
}

// The Tx rate divided by 1 to 4, each quotient kept as computed when it lies
// within the device's Rx range.
std::vector<double> rxSampleRateOptions(const ProductLimits& limits) {
  std::vector<double> options;
  for (int divisor = 1; divisor <= 4; ++divisor) {
    const double rate = limits.tx_Fs.toDouble() / divisor;
    // With a Tx rate of 12 and the default Rx range of 1.45 to 4, the quotients 12, 6, 4 and 3
    // keep only 4 and 3.
    if (limits.rxFs_min <= rate && Number(rate) <= Number(limits.rxFs_max)) options.push_back(rate);
  }
  return options;
}

// Offers a lane-rate list under its header; an empty list offers nothing.
std::optional<double> chooseLaneRate(Console& console, std::string_view header,
                                     const std::vector<double>& rates) {
  // An empty list prints no header and leaves the caller's lane rate unchanged.
  if (rates.empty()) return std::nullopt;
  console.line(header);
  return choosefromlist(console, rates);
}

void chooseSharedLaneRate(Console& console, Prompted& run, const std::vector<double>& txRates,
                          const std::vector<double>& rxRates) {
  console.line("\nSupported Tx Lane rates (GBPS): " + toText(txRates));
  console.line("Supported Rx Lane rates (GBPS): " + toText(rxRates) + "\n");
  std::vector<double> overlap;
  // set_intersection needs both lists ascending, as distinctLaneRates yields them, and matches by
  // exact double equality.
  std::set_intersection(txRates.begin(), txRates.end(), rxRates.begin(), rxRates.end(),
                        std::back_inserter(overlap));
  if (const auto rate = chooseLaneRate(
          console,
          "Choose a Tx Lane Rate, the below Tx Lane Rates support Tx/Rx with previous "
          "constraints (GBPS): ",
          overlap))
    run.limits.LR = *rate;

  // The final chain is run here at the chosen rate only to count the Rx modes; its Tx rows are
  // discarded.
  const RxList rxTmp = filterModes(run.candidates.rx, run.candidates.tx, run.limits).first;
  if (rxTmp.size() <= kRxModesWithoutRxLaneRate) return;
  // rxTmp has more than 20 rows here, so the offered list is never empty.
  run.limits.rxLR = chooseLaneRate(
      console,
      "Choose an Rx Lane Rate, the below Rx Lane Rates support Tx/Rx with previous constraints "
      "(GBPS): ",
      distinctLaneRates(rxTmp));
}

}  // namespace

Candidates load(const ProductLimits& limits) {
  Candidates candidates;
  if (limits.tx_en) {
    // The lists hold pointers into this object's own vectors: moving a Candidates keeps those
    // buffers, while a copy's lists would still point at the original's rows.
    candidates.txRows = txLinkTable();
    candidates.tx = listOf(candidates.txRows);
  }
  if (limits.rx_en) {
    // Two tables under one list: the rows stay where their builders made them.
    candidates.rxDualRows = rxDualLinkTable();
    candidates.rxSingleRows = rxSingleLinkTable();
    candidates.rx = listOf(candidates.rxDualRows);
    const RxList single = listOf(candidates.rxSingleRows);
    // Dual-link rows come first, then single-link rows, and filtering keeps that order.
    candidates.rx.insert(candidates.rx.end(), single.begin(), single.end());
  }
  return candidates;
}

std::optional<Prompted> prompts(Console& console, Platform& platform) {
  openprintstatement(console, platform);
  ProductLimits limits = Q1(console);
  Q2(console, limits);
  Candidates candidates = load(limits);
  Prompted run{std::move(candidates), std::move(limits)};
  ProductLimits& l = run.limits;
  if (!l.tx_en && !l.rx_en) {
    console.line("No channels enabled.  End of program");
    // This is the only path that returns nothing.
    return std::nullopt;
  }
  // A disabled direction keeps SINGLE_AND_DUAL, so its link-mode filter passes every row.
  l.txLinkMode = l.rxLinkMode = LinkMode::SINGLE_AND_DUAL;
  if (l.tx_en) l.txLinkMode = getLinkMode(console, "Tx");
  if (l.rx_en) l.rxLinkMode = getLinkMode(console, "Rx");
  l.JESD204 = getJesdMode(console);
  // The whole number 0 marks that no lane rate has been chosen yet.
  l.LR = 0;

  std::vector<double> txRates;
  // Without DACs the Tx block is skipped and txRates stays empty.
  if (l.tx_en && l.dac > 0) {
    askTxBlock(console, l);
    run.candidates.tx = txFilterChain(run.candidates.tx, l);
    txRates = LR_List(run.candidates.tx, l);
    if (!l.rx_en) {
      if (const auto rate = chooseLaneRate(console, "Choose a Tx Lane Rate (GBPS): ", txRates))
        l.LR = *rate;
      return run;
    }
    console.line("Please choose Rx Sample Rate from these Tx clock division options (GSPS) " +
                 range(l.rxFs_min, l.rxFs_max) + ": ");
    // Setting rx_Fs here makes askRxBlock skip its own sample-rate question.
    l.rx_Fs = choosefromlist(console, rxSampleRateOptions(l));
  }

  std::vector<double> rxRates;
  if (l.rx_en && l.adc > 0) {
    askRxBlock(console, l);
    run.candidates.rx = rxFilterChain(run.candidates.rx, l);
    rxRates = LR_List(run.candidates.rx, l);
    if (!l.tx_en) {
      if (const auto rate = chooseLaneRate(console, "Choose a Rx Lane Rate (GBPS): \n", rxRates))
        l.LR = *rate;
      return run;
    }
  }

  // Only runs with both directions enabled get here; if one side was skipped for lack of
  // converters, its list is empty and so is the overlap.
  chooseSharedLaneRate(console, run, txRates, rxRates);
  return run;
}

}  // namespace quillon
