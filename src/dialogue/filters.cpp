/*
 * Implements each row filter once for both directions: Direction<Row> maps the Tx and Rx column
 * and limit names, and every filter is a keepRows predicate, so it returns a new list of the same
 * row pointers in the same order. filterMinBandwidth is the one filter that also writes into the
 * rows that pass, and since lists share pointers, every list holding those rows sees the new
 * bandwidth. The macro at the end instantiates each template for TxModeRow and RxModeRow, which is
 * what lets the header declare them without definitions.
 */
#include "dialogue/filters.h"

#include "numbers/number.h"

namespace quillon {
template <class Row>
Rows<Row> filterConverterCount(const Rows<Row>& rows, const ProductLimits& limits) {
  using D = Direction<Row>;
  // A nonzero fine count alone decides, and the coarse and bypass counts are ignored: a dual-link
  // row needs M equal to it, a single-link row twice it. With fine count 2, dual rows need M 2 and
  // single rows M 4.
  const std::int64_t fine = D::fineCount(limits);
  if (fine != 0)
    return keepRows(rows,
                    [&](const Row& row) { return row.M == (row.dualLink ? fine : 2 * fine); });
  // Only without fine converters do the coarse and bypass channels together decide; with none of
  // either, no row passes.
  const std::int64_t channels = D::coarseCount(limits) + D::bypassCount(limits);
  if (channels == 0) return {};
  return keepRows(rows, [&](const Row& row) {
    const std::int64_t total = D::countTotal(row);
    // A total factor below 1 matches no channel count.
    if (total < 1) return false;
    if (row.dualLink) {
      // Half an odd channel count is a fraction that no whole M equals.
      if (total == 1) return channels % 2 == 0 && row.M == channels / 2;
      return row.M == channels;
    }
    // A single-link row needs M equal to the channel count at total 1, otherwise twice it: with 3
    // channels and total 4, M must be 6.
    return row.M == (total == 1 ? channels : 2 * channels);
  });
}

template <class Row>
Rows<Row> filterStages(const Rows<Row>& rows, const ProductLimits& limits) {
  using D = Direction<Row>;
  // A missing fine count forces a fine factor of 1, and a missing coarse count a coarse factor of
  // 1.
  const bool noFine = D::fineCount(limits) == 0;
  const bool noCoarse = D::coarseCount(limits) == 0;
  return keepRows(rows, [&](const Row& row) {
    if (noFine && D::fine(row) != 1) return false;
    if (noCoarse && D::coarse(row) != 1) return false;
    // With at least one kind of stage present a total of 1 is rejected; with neither, every row
    // left with fine and coarse factors of 1 passes, whatever its total.
    return (noFine && noCoarse) || D::total(row) != 1;
  });
}

template <class Row>
Rows<Row> filterLinkMode(const Rows<Row>& rows, LinkMode mode) {
  // The pass-through case returns a copy of the same pointers.
  if (mode == LinkMode::SINGLE_AND_DUAL) return rows;
  const bool dual = mode == LinkMode::DUAL;
  return keepRows(rows, [&](const Row& row) { return row.dualLink == dual; });
}

template <class Row>
Rows<Row> filterJesdMode(const Rows<Row>& rows, JesdMode mode) {
  if (mode == JesdMode::JESD204B_AND_JESD204C) return rows;
  return keepRows(rows,
                  [&](const Row& row) { return string_lookup<JesdMode>(row.jesd204Mode) == mode; });
}

template <class Row>
Rows<Row> filterMinBandwidth(const Rows<Row>& rows, const ProductLimits& limits) {
  using D = Direction<Row>;
  // The bandwidth is computed in MHz from a sample rate in GSPS, hence the factor 1000.
  const double sampleRate = D::sampleRate(limits).toDouble();
  const Number minimum = D::bandwidthMin(limits);
  const Number maximum = D::bandwidthMax(limits);
  // The cap keeps the kind of the device limit: 1.2 GHz caps at 1200.0, 3 at 3000.
  const Number cap =
      maximum.isWhole() ? Number(maximum.whole() * 1000) : Number(maximum.toDouble() * 1000);
  // The row is taken by non-const reference because passing rows get their bandwidth written.
  return keepRows(rows, [&](Row& row) {
    const std::int64_t total = D::total(row);
    // Without interpolation (decimation) the band is half the sample rate.
    const double factor = total == 1 ? 1.0 : D::kBandwidthFactor;
    const double divisor = total == 1 ? 2.0 : static_cast<double>(total);
    // For Tx at 3 GSPS and total 8: 0.8 * 3000 / 8 = 300 MHz; at total 1 it is 1.0 * 3000 / 2 =
    // 1500 MHz.
    const double bandwidth = factor * (1000 * sampleRate) / divisor;
    // The minimum is tested against the uncapped bandwidth, before the cap is applied.
    if (!(Number(bandwidth) >= minimum)) return false;
    // The stored value is the cap itself when exceeded, otherwise the bandwidth rounded to 2
    // decimals.
    D::bandwidth(row) = Number(bandwidth) > cap ? cap : Number(roundTo(bandwidth, 2));
    return true;
  });
}

template <class Row>
Rows<Row> filter1p5Gsps(const Rows<Row>& rows, const ProductLimits& limits) {
  using D = Direction<Row>;
  const double sampleRate = D::sampleRate(limits).toDouble();
  return keepRows(rows, [&](const Row& row) {
    // At 6 GSPS a coarse factor of 4 gives 1.5 and passes; a factor of 2 gives 3 and passes only
    // with a fine factor of 1.
    return sampleRate / static_cast<double>(D::coarse(row)) <= 1.5 || D::fine(row) == 1;
  });
}

#define QUILLON_FILTERS_FOR(Row)                                                   \
  template Rows<Row> filterConverterCount(const Rows<Row>&, const ProductLimits&); \
  template Rows<Row> filterStages(const Rows<Row>&, const ProductLimits&);         \
  template Rows<Row> filterLinkMode(const Rows<Row>&, LinkMode);                   \
  template Rows<Row> filterJesdMode(const Rows<Row>&, JesdMode);                   \
  template Rows<Row> filterMinBandwidth(const Rows<Row>&, const ProductLimits&);   \
  template Rows<Row> filter1p5Gsps(const Rows<Row>&, const ProductLimits&);
QUILLON_FILTERS_FOR(TxModeRow)
QUILLON_FILTERS_FOR(RxModeRow)
#undef QUILLON_FILTERS_FOR

}  // namespace quillon
