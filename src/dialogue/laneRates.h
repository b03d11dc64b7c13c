// Lane rates: every row's rate at the user's sample rate, the bounds of its
// flavour, the offered list of rates, and the matches at a chosen rate.
#pragma once

#include <vector>

#include "dialogue/limits.h"
#include "dialogue/modeLists.h"
#include "numbers/number.h"

namespace quillon {

/// Overwrites every row's LaneRate with its rate in Gbps at the direction's
/// sample rate, rounded to 4 decimals; a row of no known flavour gets 0.0.
template <class Row>
void calculateLaneRate(const Rows<Row>& rows, const ProductLimits& limits);

/// Rows whose lane rate lies within their flavour's bounds, both ends included.
template <class Row>
Rows<Row> filterValidLR(const Rows<Row>& rows);

/// The distinct lane rates of the rows, ascending.
template <class Row>
std::vector<double> distinctLaneRates(const Rows<Row>& rows);

/// The distinct lane rates of the rows of the run's flavour that pass
/// filterValidLR, ascending.
template <class Row>
std::vector<double> LR_List(const Rows<Row>& rows, const ProductLimits& limits);

/// Rows whose lane rate equals `laneRate` exactly.
template <class Row>
Rows<Row> filterLrExactMatch(const Rows<Row>& rows, const Number& laneRate);

/// Rows whose lane rate, at 2 decimals, is `laneRate`, half or a quarter of it.
template <class Row>
Rows<Row> filterLrIsMultiple(const Rows<Row>& rows, const Number& laneRate);

}  // namespace quillon
