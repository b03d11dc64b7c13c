/*
 * Writes every row's lane rate and builds on it the bounds filter, the offered rate lists and the
 * matches at a chosen rate. calculateLaneRate must run on a list before the others, which all read
 * the laneRate it stores. The macro at the end instantiates each template for TxModeRow and
 * RxModeRow.
 */
#include "dialogue/laneRates.h"

#include <algorithm>
#include <string_view>

#include "dialogue/enumerations.h"
#include "dialogue/filters.h"

namespace quillon {
namespace {

// The line-code factor: 8b/10b for JESD204B, 64b/66b for JESD204C.
double encodingFactor(std::string_view flavour) {
  const auto mode = string_lookup<JesdMode>(flavour);
  if (mode == JesdMode::JESD204B) return 1.25;
  if (mode == JesdMode::JESD204C) return 1.03125;
  // An unknown flavour gives a rate of 0, and withinBounds rejects that flavour in any case.
  return 0.0;
}

bool withinBounds(std::string_view flavour, const Number& laneRate) {
  const auto mode = string_lookup<JesdMode>(flavour);
  if (mode == JesdMode::JESD204B)
    return laneRate >= Number(MIN_204B_LR) && laneRate <= Number(MAX_204B_LR);
  if (mode == JesdMode::JESD204C)
    return laneRate >= Number(MIN_204C_LR) && laneRate <= Number(MAX_204C_LR);
  return false;
}

}  // namespace

template <class Row>
void calculateLaneRate(const Rows<Row>& rows, const ProductLimits& limits) {
  const double sampleRate = Direction<Row>::sampleRate(limits).toDouble();
  // The vector of pointers is const, but the rows it points at are written.
  for (Row* row : rows) {
    // Left to right, one rounded operation at a time: another order can move
    // the last bit, and with it the rounded rate (3.1 GSPS, 19.1812 Gbps).
    double rate = sampleRate * encodingFactor(row->jesd204Mode);
    rate *= static_cast<double>(row->NP);
    rate *= static_cast<double>(row->M);
    rate /= static_cast<double>(row->L);
    rate /= static_cast<double>(Direction<Row>::total(*row));
    // At 3 GSPS with JESD204B, NP 16, M 8, L 4 and total 4: 3.75, 60, 480, 120, then 30 Gbps.
    row->laneRate = Number(roundTo(rate, 4));
  }
}

template <class Row>
Rows<Row> filterValidLR(const Rows<Row>& rows) {
  return keepRows(rows, [](const Row& row) { return withinBounds(row.jesd204Mode, row.laneRate); });
}

template <class Row>
std::vector<double> distinctLaneRates(const Rows<Row>& rows) {
  std::vector<double> rates;
  for (const Row* row : rows) rates.push_back(row->laneRate.toDouble());
  std::sort(rates.begin(), rates.end());
  // Duplicates are removed by exact double equality after sorting.
  rates.erase(std::unique(rates.begin(), rates.end()), rates.end());
  return rates;
}

template <class Row>
std::vector<double> LR_List(const Rows<Row>& rows, const ProductLimits& limits) {
  // The flavour filter comes first, then the bounds, then the distinct ascending rates.
  return distinctLaneRates(filterValidLR(filterJesdMode(rows, limits.JESD204)));
}

template <class Row>
Rows<Row> filterLrExactMatch(const Rows<Row>& rows, const Number& laneRate) {
  // Number equality with no tolerance, so only rates stored with the same rounding match.
  return keepRows(rows, [&](const Row& row) { return row.laneRate == laneRate; });
}

template <class Row>
Rows<Row> filterLrIsMultiple(const Rows<Row>& rows, const Number& laneRate) {
  const double rate = laneRate.toDouble();
  // The targets are the rate, its half and its quarter, each rounded to 2 decimals: a rate of 20
  // gives 20, 10 and 5, and a row at 10.0012 rounds to 10.0 and matches.
  const double targets[] = {roundTo(rate, 2), roundTo(rate / 2, 2), roundTo(rate / 4, 2)};
  return keepRows(rows, [&](const Row& row) {
    const double own = roundTo(row.laneRate.toDouble(), 2);
    return std::find(std::begin(targets), std::end(targets), own) != std::end(targets);
  });
}

#define QUILLON_LANE_RATES_FOR(Row)                                             \
  template void calculateLaneRate(const Rows<Row>&, const ProductLimits&);      \
  template Rows<Row> filterValidLR(const Rows<Row>&);                           \
  template std::vector<double> distinctLaneRates(const Rows<Row>&);             \
  template std::vector<double> LR_List(const Rows<Row>&, const ProductLimits&); \
  template Rows<Row> filterLrExactMatch(const Rows<Row>&, const Number&);       \
  template Rows<Row> filterLrIsMultiple(const Rows<Row>&, const Number&);
QUILLON_LANE_RATES_FOR(TxModeRow)
QUILLON_LANE_RATES_FOR(RxModeRow)
#undef QUILLON_LANE_RATES_FOR

}  // namespace quillon
