/*
 * Tests the Tx link catalogue that txLinkTable builds: 1121 rows whose cells are looked up by
 * exact column name through findCell and come back as whole numbers, texts or flags. The
 * expectations (definitions, latency spans, stored-rate exceptions, counts) are written out here
 * rather than read from the builder. The typed readers whole, text and flag record a non-fatal
 * failure on a missing or wrongly typed cell and return a sentinel, so a test goes on and reports
 * every bad cell. Most tests share the one copy built by table(), and each one relies on TxMode
 * equalling the row's position. The last test calls txLinkTable directly to show that each call
 * yields independent rows.
 */
#include "catalogue/tx/txLinkLatency.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "catalogue/tx/txModeRow.h"

namespace quillon {
namespace {

// What the catalogue is known to hold, written out here on its own so that the tests do not take
// their expectations from the builder's tables.

/// A Tx mode definition and the number of catalogue rows that hold it.
struct Definition {
  // Together with jesdMode, this is the key a row is matched against; the text is compared with
  // the row's "JESD 204 Mode" cell.
  std::string_view flavour;
  // L through NP must equal the row's columns of the same names. The rows counts of each flavour
  // add up to 685, 308 and 128, which are the totals in RowsPerFlavourAndLink, 1121 in all.
  std::int64_t jesdMode, L, M, F, S, K, N, NP, rows;
};

// clang-format off
const Definition kDefinitions[] = {
    // flavour, JESDMode, L, M, F, S, K, N, NP, rows
    {"JESD204C",  0, 1,  8, 12, 1,  64, 12, 12,  9},
    {"JESD204C",  1, 1,  4,  8, 1,  32, 16, 16, 35},
    {"JESD204C",  2, 1,  2,  4, 1,  64, 16, 16, 36},
    {"JESD204C",  3, 2,  8,  8, 1,  32, 16, 16, 33},
    {"JESD204C",  4, 2,  8,  6, 1, 128, 12, 12, 27},
    {"JESD204C",  5, 2,  4,  4, 1,  64, 16, 16, 36},
    {"JESD204C",  6, 2,  2,  2, 1, 128, 16, 16, 24},
    {"JESD204C",  7, 3, 12,  8, 1,  32, 16, 16, 14},
    {"JESD204C",  8, 3,  6,  4, 1,  64, 16, 16, 34},
    {"JESD204C",  9, 4,  8,  4, 1,  64, 16, 16, 34},
    {"JESD204C", 10, 4,  4,  2, 1, 128, 16, 16, 24},
    {"JESD204C", 11, 4, 16,  8, 1,  32, 16, 16, 15},
    {"JESD204C", 12, 4,  2,  1, 1, 256, 16, 16, 18},
    {"JESD204C", 13, 4,  2,  3, 4, 256, 12, 12,  6},
    {"JESD204C", 14, 6, 12,  4, 1,  64, 16, 16, 16},
    {"JESD204C", 15, 8,  8,  2, 1, 128, 16, 16, 12},
    {"JESD204C", 16, 8, 16,  4, 1,  64, 16, 16, 16},
    {"JESD204C", 17, 8,  4,  1, 1, 256, 16, 16,  9},
    {"JESD204C", 18, 8,  2,  1, 2, 256, 16, 16,  4},
    {"JESD204C", 19, 8,  2,  1, 4, 256,  8,  8,  1},
    {"JESD204C", 20, 8,  1,  1, 4, 256, 16, 16,  1},
    {"JESD204C", 21, 4,  8,  8, 2,  32, 16, 16, 34},
    {"JESD204C", 22, 2,  2,  3, 2, 256, 12, 12, 20},
    {"JESD204C", 23, 4,  4,  3, 2, 256, 12, 12, 20},
    {"JESD204C", 24, 8,  8,  3, 2, 256, 12, 12, 10},
    {"JESD204C", 25, 1,  4,  6, 1, 128, 12, 12, 28},
    {"JESD204C", 26, 2,  4,  6, 2, 128, 12, 12, 24},
    {"JESD204C", 27, 2,  4,  3, 1, 256, 12, 12, 24},
    {"JESD204C", 28, 4,  8,  6, 2, 128, 12, 12, 12},
    {"JESD204C", 29, 4,  8,  3, 1, 256, 12, 12, 12},
    {"JESD204C", 30, 4,  4,  4, 2,  64, 16, 16, 24},
    {"JESD204C", 31, 4,  4,  8, 4,  32, 16, 16, 24},
    {"JESD204C", 32, 4,  4,  6, 4, 128, 12, 12, 20},
    {"JESD204C", 33, 4,  2,  8, 8,  32, 16, 16, 18},
    {"JESD204C", 34, 4,  2,  6, 8, 128, 12, 12,  6},
    {"JESD204C", 35, 8,  4,  3, 4, 256, 12, 12,  3},
    {"JESD204C", 36, 8,  2,  3, 8, 256, 12, 12,  2},
    {"JESD204B",  4, 2,  8,  6, 1,  32, 12, 12, 22},
    {"JESD204B",  5, 2,  4,  4, 1,  32, 16, 16, 30},
    {"JESD204B",  6, 2,  2,  2, 1,  32, 16, 16, 36},
    {"JESD204B",  8, 3,  6,  4, 1,  32, 16, 16, 29},
    {"JESD204B",  9, 4,  8,  4, 1,  32, 16, 16, 31},
    {"JESD204B", 10, 4,  4,  2, 1,  32, 16, 16, 36},
    {"JESD204B", 12, 4,  2,  2, 2,  32, 16, 16, 24},
    {"JESD204B", 14, 6, 12,  4, 1,  32, 16, 16, 14},
    {"JESD204B", 15, 8,  8,  2, 1,  32, 16, 16, 18},
    {"JESD204B", 16, 8, 16,  4, 1,  32, 16, 16, 14},
    {"JESD204B", 17, 8,  4,  1, 1,  32, 16, 16, 12},
    {"JESD204B", 18, 8,  2,  2, 4,  32, 16, 16,  9},
    {"JESD204B", 62, 4,  2,  1, 1,  32, 16, 16, 24},
    {"JESD204B", 63, 8,  2,  1, 2,  32, 16, 16,  9},
    {"H",         0, 1,  4,  8, 1,  32, 16, 16,  8},
    {"H",         1, 1,  2,  8, 2,  32, 16, 16, 13},
    {"H",         2, 1,  2,  4, 1,  32, 16, 16, 13},
    {"H",         3, 2,  8,  8, 1,  32, 16, 16,  9},
    {"H",         5, 2,  4,  8, 2,  32, 16, 16, 12},
    {"H",         6, 2,  2,  8, 4,  32, 16, 16,  5},
    {"H",         7, 2,  2,  4, 2,  32, 16, 16,  5},
    {"H",         8, 4,  8,  4, 1,  32, 16, 16, 11},
    {"H",         9, 4,  4,  8, 4,  32, 16, 16,  5},
    {"H",        10, 4, 16,  8, 1,  32, 16, 16,  8},
    {"H",        11, 4,  2,  8, 8,  32, 16, 16, 10},
    {"H",        12, 4,  2,  4, 4,  32, 16, 16,  5},
    {"H",        13, 4,  2,  6, 8,  32, 12, 12,  6},
    {"H",        14, 2,  2,  6, 4,  32, 12, 12,  5},
    {"H",        15, 4,  8,  8, 2,  32, 16, 16, 13},
};
// clang-format on

/// A run of TxModes, first to last.
struct Span {
  // Inclusive at both ends, so {24, 24} names the single TxMode 24 and {97, 99} names three rows.
  std::int64_t first, last;
};

/// What a row holds in its two latency columns.
enum class Latency { kFigures, kNone, kZero, kMaxFigure };

// TxModes whose latency cells hold the whole numbers 99999 and 0 instead of figures. latencyForm
// checks this list first, so a TxMode listed here and in a later list counts as kNone.
const std::vector<Span> kNoFigureRows = {
    {8, 9},       {18, 19},     {24, 24},     {29, 29},     {97, 99},     {126, 126},
    {134, 134},   {143, 170},   {181, 182},   {192, 193},   {205, 206},   {211, 211},
    {216, 216},   {254, 254},   {257, 257},   {273, 273},   {288, 289},   {301, 301},
    {306, 307},   {312, 313},   {316, 316},   {319, 319},   {324, 325},   {334, 335},
    {344, 345},   {354, 355},   {363, 364},   {369, 369},   {373, 378},   {381, 382},
    {384, 385},   {390, 391},   {394, 394},   {396, 400},   {405, 406},   {411, 412},
    {417, 418},   {421, 421},   {424, 424},   {433, 434},   {443, 444},   {449, 451},
    {454, 454},   {474, 476},   {478, 478},   {480, 480},   {493, 494},   {501, 501},
    {503, 503},   {513, 513},   {518, 519},   {524, 524},   {531, 534},   {541, 544},
    {551, 551},   {553, 556},   {563, 564},   {569, 570},   {575, 576},   {578, 578},
    {584, 677},   {681, 681},   {686, 688},   {693, 694},   {697, 700},   {705, 706},
    {709, 712},   {715, 715},   {717, 718},   {721, 721},   {723, 724},   {736, 737},
    {746, 747},   {756, 757},   {766, 767},   {776, 777},   {782, 782},   {787, 789},
    {798, 799},   {808, 808},   {813, 814},   {821, 821},   {829, 830},   {835, 838},
    {843, 844},   {847, 850},   {855, 856},   {859, 862},   {867, 868},   {871, 874},
    {877, 877},   {879, 880},   {885, 885},   {895, 896},   {905, 906},   {911, 913},
    {922, 922},   {927, 927},   {941, 942},   {951, 953},   {967, 967},   {981, 981},
    {988, 988},   {1005, 1006}, {1019, 1020}, {1068, 1069}, {1076, 1076}, {1081, 1082},
    {1094, 1094}, {1097, 1097}, {1116, 1120}};
// TxModes whose MIN cell is the text "0.0" and whose MAX cell is the whole number 0: ten single
// spans plus 2 + 8 + 7 + 5 + 6 rows, 38 in all.
const std::vector<Span> kZeroRows = {{130, 130},   {138, 138},   {552, 552},   {577, 577},
                                     {954, 954},   {958, 958},   {960, 960},   {968, 968},
                                     {972, 972},   {974, 974},   {1033, 1034}, {1037, 1044},
                                     {1047, 1053}, {1055, 1059}, {1062, 1067}};
// TxModes with the text "0.0" as MIN but a real figure as MAX; the spans cover nine rows, the
// kMaxFigure count in LatencyFormsByFlavour.
const std::vector<Span> kMaxFigureRows = {{119, 119}, {128, 128}, {136, 136}, {171, 172},
                                          {194, 194}, {502, 502}, {512, 512}, {568, 568}};

/// A row whose stored rates differ from the ones its other columns give.
struct StoredRates {
  // laneRate and maxRate are what the row stores; ruleLaneRate and ruleMaxRate are what
  // EveryRowObeysTheRowRules computes, and both pairs are checked. For TxMode 821, MaxDataRate 750
  // times Total Int 4 gives 3000 / 1000 = 3, yet 6 is stored.
  std::int64_t txMode, laneRate, ruleLaneRate, maxRate, ruleMaxRate;
};

// Each TxMode appears once here; the rule check takes the first entry std::find_if finds.
const StoredRates kStoredRates[] = {
    {103, 16500, 24750, 8, 12}, {821, 6187, 6187, 6, 3},  {823, 6187, 12375, 6, 12},
    {824, 6187, 12375, 6, 12},  {929, 3750, 3750, 12, 6}, {930, 3750, 3750, 12, 6},
};

// Built on the first call and kept for the process, so every test reads one shared const copy;
// tests that need fresh or writable rows call txLinkTable themselves.
const std::vector<TxModeRow>& table() {
  static const std::vector<TxModeRow> rows = txLinkTable();
  return rows;
}

// Cells are read by exact name, as the dialogue reads them; a cell of another kind is a failure.

std::int64_t whole(const TxModeRow& row, std::string_view column) {
  // A missing column and a cell of another kind both fail. ADD_FAILURE is non-fatal, so the caller
  // goes on with -1, which later comparisons usually flag as well.
  const auto cell = findCell(row, column);
  if (!cell || !std::holds_alternative<std::int64_t>(*cell)) {
    ADD_FAILURE() << "TxMode " << row.txMode << ": \"" << column << "\" is no whole number";
    return -1;
  }
  return std::get<std::int64_t>(*cell);
}

std::string_view text(const TxModeRow& row, std::string_view column) {
  // Returns an empty view on failure, which compares equal to the empty-named column's text; the
  // recorded failure still marks the test as failed.
  const auto cell = findCell(row, column);
  if (!cell || !std::holds_alternative<std::string_view>(*cell)) {
    ADD_FAILURE() << "TxMode " << row.txMode << ": \"" << column << "\" is no text";
    return {};
  }
  return std::get<std::string_view>(*cell);
}

bool flag(const TxModeRow& row, std::string_view column) {
  // Returns false on failure, so in the counting tests a row without the flag counts as
  // single-link while the failure is still recorded.
  const auto cell = findCell(row, column);
  if (!cell || !std::holds_alternative<bool>(*cell)) {
    ADD_FAILURE() << "TxMode " << row.txMode << ": \"" << column << "\" is no true/false value";
    return false;
  }
  return std::get<bool>(*cell);
}

// A TxMode is in the list when first <= txMode <= last for some span; this is a linear scan, with
// no need for the spans to be sorted or disjoint.
bool inSpans(const std::vector<Span>& spans, std::int64_t txMode) {
  return std::any_of(spans.begin(), spans.end(),
                     [&](const Span& s) { return s.first <= txMode && txMode <= s.last; });
}

// The order settles overlaps: none before zero before max-figure. TxMode 8 falls in {8, 9} and
// gives kNone, 130 gives kZero, 119 gives kMaxFigure, and 0 is in no span and gives kFigures.
Latency latencyForm(std::int64_t txMode) {
  if (inSpans(kNoFigureRows, txMode)) return Latency::kNone;
  if (inSpans(kZeroRows, txMode)) return Latency::kZero;
  if (inSpans(kMaxFigureRows, txMode)) return Latency::kMaxFigure;
  return Latency::kFigures;
}

/// The whole number of a figure text "<digits>.0", or -1 when the text is no figure.
std::int64_t figure(std::string_view figureText) {
  // At least one character must come before ".0": "0.0" gives 0 and "2201.0" gives 2201, while
  // ".0", "12.5" and "3" give -1.
  if (figureText.size() < 3 || !figureText.ends_with(".0")) return -1;
  const std::string_view digits = figureText.substr(0, figureText.size() - 2);
  // Only ASCII digits pass, so a leading minus sign, which from_chars accepts for a signed type,
  // is turned away here.
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return -1;
  std::int64_t value = -1;
  // With the digits already checked, from_chars can fail only on a value too large for int64, and
  // then it leaves value at -1.
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

// The first entry with the same flavour and mode wins; nullptr means the row's pair is not among
// kDefinitions.
const Definition* definitionOf(std::string_view flavour, std::int64_t jesdMode) {
  for (const auto& d : kDefinitions)
    if (d.flavour == flavour && d.jesdMode == jesdMode) return &d;
  return nullptr;
}

/// The line code of a flavour's stored lane rates as a fraction, and its lane-rate ceiling (Mbps).
struct LineCode {
  // numerator over denominator scales a data rate to a lane rate; ceiling is the highest lane rate
  // of the flavour.
  std::int64_t numerator, denominator, ceiling;
};

LineCode lineCode(std::string_view flavour) {
  // Only "JESD204B" gets 10/8 and a 15000 ceiling; "JESD204C", "H" and any other text fall through
  // to 66/64 and 24750.
  if (flavour == "JESD204B") return {10, 8, 15000};
  return {66, 64, 24750};
}

/// The data rate at which the row's lane rate reaches its flavour's ceiling, as a fraction.
std::pair<std::int64_t, std::int64_t> laneLimitedRate(const TxModeRow& row) {
  // Solves LaneRate = rate * numerator * NP * M / (denominator * L) for LaneRate = ceiling, kept
  // as a fraction so nothing is lost. Row 0 (JESD204C, L 1, M 4, NP 16) gives 24750 * 1 * 64 =
  // 1584000 over 66 * 4 * 16 = 4224, which is 375.
  const LineCode c = lineCode(text(row, "JESD 204 Mode"));
  return {c.ceiling * whole(row, "L") * c.denominator,
          c.numerator * whole(row, "M") * whole(row, "NP")};
}

/// MaxDataRate over the lane-limited data rate, reduced: {1, 1} where they are equal.
std::pair<std::int64_t, std::int64_t> maxDataRateFraction(const TxModeRow& row) {
  const auto [limitNumerator, limitDenominator] = laneLimitedRate(row);
  // Dividing MaxDataRate by limitNumerator / limitDenominator means multiplying it by
  // limitDenominator. Row 0 gives 375 * 4224 = 1584000 over 1584000, reduced to {1, 1}. TxMode
  // 1076 (L 8, M 2, MaxDataRate 750) gives 1584000 over 12672000, which their gcd 1584000 reduces
  // to {1, 8}.
  const std::int64_t numerator = whole(row, "MaxDataRate") * limitDenominator;
  // Reducing to lowest terms lets the pair be compared directly with set and map keys such as {2,
  // 3}.
  const std::int64_t gcd = std::gcd(numerator, limitNumerator);
  return {numerator / gcd, limitNumerator / gcd};
}

// Walks every row in order and checks its columns against one another, against the definition it
// names and against the latency form its TxMode is listed under; SCOPED_TRACE tags each failure
// with the row.
TEST(TxLinkTableTest, EveryRowObeysTheRowRules) {
  const auto& rows = table();
  // ASSERT stops the test here, because the loop and the position-based checks need exactly 1121
  // rows.
  ASSERT_EQ(rows.size(), 1121u);
  // The allowed (coarse, fine) pairs are {1, 1}, each coarse 2, 4, 6 or 8 with each fine 1, 2, 3,
  // 4, 6 or 8, and coarse 12 with fine 1 to 4. That is 1 + 24 + 4 = 29 pairs, the count
  // InterpolationNsAndHwcpEnCounts finds in use.
  const std::set<std::pair<std::int64_t, std::int64_t>> interpolations = [] {
    std::set<std::pair<std::int64_t, std::int64_t>> pairs{{1, 1}};
    for (std::int64_t coarse : {2, 4, 6, 8})
      for (std::int64_t fine : {1, 2, 3, 4, 6, 8}) pairs.insert({coarse, fine});
    for (std::int64_t fine : {1, 2, 3, 4}) pairs.insert({12, fine});
    return pairs;
  }();
  // The only reduced values MaxDataRate over the lane-limited rate may take; {1, 1} means the row
  // runs at its flavour's lane ceiling.
  const std::set<std::pair<std::int64_t, std::int64_t>> fractions = {
      {1, 1}, {2, 3}, {1, 2}, {1, 4}, {1, 8}};

  for (std::size_t position = 0; position < rows.size(); ++position) {
    const TxModeRow& row = rows[position];
    SCOPED_TRACE("TxMode " + std::to_string(position));
    const std::int64_t txMode = whole(row, "TxMode");
    // Later tests index table()[txMode], which is right only while this holds.
    EXPECT_EQ(txMode, static_cast<std::int64_t>(position));

    // Interpolation.
    const std::int64_t coarse = whole(row, "Coarse Int");
    const std::int64_t fine = whole(row, "Fine Int");
    const std::int64_t total = whole(row, "Total Int");
    // The three pairs of interpolation columns repeat each other, and the total is the product of
    // coarse and fine, for example 4 x 4 = 16 in row 0.
    EXPECT_EQ(total, coarse * fine);
    EXPECT_EQ(whole(row, "TotInterp"), total);
    EXPECT_EQ(whole(row, "MainInterp"), coarse);
    EXPECT_EQ(whole(row, "ChInterp"), fine);
    EXPECT_TRUE(interpolations.contains({coarse, fine})) << coarse << "x" << fine;

    // Definition.
    const std::string_view flavour = text(row, "JESD 204 Mode");
    const std::int64_t jesdMode = whole(row, "JESDMode");
    const Definition* d = definitionOf(flavour, jesdMode);
    // ASSERT ends this test at the first row with an unknown flavour and mode, since d is
    // dereferenced next.
    ASSERT_NE(d, nullptr) << flavour << " mode " << jesdMode;
    const std::int64_t L = whole(row, "L"), M = whole(row, "M"), F = whole(row, "F");
    const std::int64_t S = whole(row, "S"), K = whole(row, "K"), NP = whole(row, "NP");
    // std::tie compares the six values as one tuple, so a mismatch prints both tuples whole.
    EXPECT_EQ(std::tie(L, M, F, S, K, NP), std::tie(d->L, d->M, d->F, d->S, d->K, d->NP));
    EXPECT_EQ(whole(row, "N"), d->N);
    EXPECT_EQ(whole(row, "Mode"), jesdMode);
    // Row 0 gives 8 * 8 * 1 = 64 on the left and 4 * 16 * 1 = 64 on the right.
    EXPECT_EQ(F * 8 * L, M * NP * S);
    EXPECT_EQ(whole(row, "N"), NP);
    // For JESD204C, K times F is 768 when NP is 12 and 256 otherwise: JESDMode 0 has K 64 and F
    // 12, and row 0 has K 32 and F 8. Every other flavour has K 32.
    if (flavour == "JESD204C") {
      EXPECT_EQ(K * F, NP == 12 ? 768 : 256);
    } else {
      EXPECT_EQ(K, 32);
    }

    // Link.
    const bool dual = flag(row, "Dual Link");
    // The flag and the whole-number column with the near-identical name must agree: 1 for a
    // dual-link row, 0 otherwise.
    EXPECT_EQ(whole(row, "DualLink"), dual ? 1 : 0);
    if (dual) {
      EXPECT_LE(L, 4);
      EXPECT_TRUE(M == 2 || M == 4 || M == 6 || M == 8) << "M " << M;
    }

    // NS and HwcpEn.
    const std::int64_t ns = whole(row, "NS");
    const std::int64_t hwcp = whole(row, "HwcpEn");
    EXPECT_TRUE(hwcp == 0 || hwcp == 1 || hwcp == 2) << "HwcpEn " << hwcp;
    // HwcpEn is nonzero exactly when NS is 1, in both directions.
    EXPECT_EQ(hwcp != 0, ns == 1);
    // Rows with HwcpEn set are single-link, have S 1, K 32 and NP 16, and use a fine interpolation
    // of at least 2.
    if (hwcp != 0) {
      EXPECT_FALSE(dual);
      EXPECT_EQ(std::tie(S, K, NP), std::make_tuple(1, 32, 16));
      EXPECT_GE(fine, 2);
    } else if (fine >= 2) {
      EXPECT_EQ(ns, fine == 3 && (coarse == 2 || coarse == 6) ? 4 : 2);
    } else {
      EXPECT_TRUE(ns == 4 || ns == 8 || ns == 16 || ns == 32) << "NS " << ns;
    }

    // MaxDataRate against the lane-limited data rate, a whole number.
    const auto [limitNumerator, limitDenominator] = laneLimitedRate(row);
    // The lane-limited rate must be a whole number; for row 0, 1584000 / 4224 = 375 leaves no
    // remainder.
    EXPECT_EQ(limitNumerator % limitDenominator, 0);
    const auto fraction = maxDataRateFraction(row);
    EXPECT_TRUE(fractions.contains(fraction)) << fraction.first << "/" << fraction.second;

    // Stored rates, with the rows that hold other values.
    const LineCode c = lineCode(flavour);
    const std::int64_t dataRate = whole(row, "MaxDataRate");
    // Integer division truncates, so TxMode 1076's 750 * 66 * 16 * 2 / (64 * 8) = 3093.75 becomes
    // 3093, as stored. Row 0 gives 375 * 4224 / 64 = 24750.
    const std::int64_t ruleLaneRate = dataRate * c.numerator * NP * M / (c.denominator * L);
    // Also truncated: 750 * 6 = 4500 gives 4, 375 * 36 = 13500 gives 13, and row 0 gives 375 * 16
    // / 1000 = 6.
    const std::int64_t ruleMaxRate = dataRate * total / 1000;
    const auto* stored = std::find_if(std::begin(kStoredRates), std::end(kStoredRates),
                                      [&](const StoredRates& s) { return s.txMode == txMode; });
    // A listed row must still give the listed rule values, so the list goes stale loudly if the
    // rules change, and it must store the listed values instead of the rule's.
    if (stored != std::end(kStoredRates)) {
      EXPECT_EQ(ruleLaneRate, stored->ruleLaneRate);
      EXPECT_EQ(ruleMaxRate, stored->ruleMaxRate);
      EXPECT_EQ(whole(row, "LaneRate"), stored->laneRate);
      EXPECT_EQ(whole(row, "MaxRate"), stored->maxRate);
    } else {
      EXPECT_EQ(whole(row, "LaneRate"), ruleLaneRate);
      EXPECT_EQ(whole(row, "MaxRate"), ruleMaxRate);
    }
    // A row at the full lane-limited rate stores its flavour's ceiling as its lane rate, unless it
    // is a listed exception such as TxMode 103, where the rule gives 24750 but 16500 is stored.
    if (fraction == std::pair<std::int64_t, std::int64_t>{1, 1} &&
        stored == std::end(kStoredRates)) {
      EXPECT_EQ(whole(row, "LaneRate"), c.ceiling);
    }

    // Latency forms and bounds.
    switch (latencyForm(txMode)) {
      case Latency::kFigures: {
        // figure gives -1 for anything that is not "<digits>.0", so a malformed text fails the
        // lower bound; text itself records a failure for a cell of another kind.
        const std::int64_t least = figure(text(row, "End-to-EndLatency(MIN)"));
        const std::int64_t greatest = figure(text(row, "End-to-EndLatency(MAX)"));
        EXPECT_GE(least, 542);
        EXPECT_LE(least, 5580);
        EXPECT_GE(greatest, 577);
        EXPECT_LE(greatest, 5583);
        // MIN must be strictly below MAX. The four bounds are the extremes that
        // LatencyExtremesSitInTheirRows pins to TxModes 297 and 886.
        EXPECT_LT(least, greatest);
        break;
      }
      case Latency::kNone:
        // whole() also checks the kind, so the text "99999" would fail here even though it reads
        // the same.
        EXPECT_EQ(whole(row, "End-to-EndLatency(MIN)"), 99999);
        EXPECT_EQ(whole(row, "End-to-EndLatency(MAX)"), 0);
        break;
      case Latency::kZero:
        // MIN is the text "0.0" while MAX is the whole number 0; the two columns of one row hold
        // different kinds.
        EXPECT_EQ(text(row, "End-to-EndLatency(MIN)"), "0.0");
        EXPECT_EQ(whole(row, "End-to-EndLatency(MAX)"), 0);
        break;
      case Latency::kMaxFigure: {
        // Shares the "0.0" MIN text with kZero, but MAX holds a figure between 1310 and 3236.
        EXPECT_EQ(text(row, "End-to-EndLatency(MIN)"), "0.0");
        const std::int64_t greatest = figure(text(row, "End-to-EndLatency(MAX)"));
        EXPECT_GE(greatest, 1310);
        EXPECT_LE(greatest, 3236);
        break;
      }
    }

    // Every row has a column with the empty name holding empty text, and no freshly built row has
    // a txBW cell.
    EXPECT_EQ(text(row, ""), "");
    EXPECT_FALSE(findCell(row, "txBW").has_value());
  }
}

// For each listed column, the values found over all rows must equal the listed set exactly: each
// value occurs somewhere and no other does.
TEST(TxLinkTableTest, ColumnsHoldTheStatedValues) {
  using Values = std::set<std::int64_t>;
  const std::pair<std::string_view, Values> cases[] = {
      {"HwcpEn", {0, 1, 2}},
      {"F", {1, 2, 3, 4, 6, 8, 12}},
      {"DualLink", {0, 1}},
      {"NP", {8, 12, 16}},
      {"NS", {1, 2, 4, 8, 16, 32}},
      {"Coarse Int", {1, 2, 4, 6, 8, 12}},
      {"Total Int", {1, 2, 4, 6, 8, 12, 16, 18, 24, 32, 36, 48, 64}},
      {"K", {32, 64, 128, 256}},
      {"M", {1, 2, 4, 6, 8, 12, 16}},
      {"L", {1, 2, 3, 4, 6, 8}},
      {"N", {8, 12, 16}},
      {"S", {1, 2, 4, 8}},
      {"LaneRate", {3093, 3750, 6187, 7500, 10000, 12375, 15000, 16500, 24750}},
      {"Fine Int", {1, 2, 3, 4, 6, 8}},
      {"MaxRate", {2, 3, 4, 6, 8, 9, 12, 13, 16, 18, 24}},
      {"MaxDataRate", {250, 375, 500, 750, 1000, 1500, 2000, 3000, 4000, 6000, 8000, 12000}},
  };
  for (const auto& [column, expected] : cases) {
    Values found;
    // A failed read adds -1 to the set, so the set comparison fails too.
    for (const auto& row : table()) found.insert(whole(row, column));
    EXPECT_EQ(found, expected) << column;
  }
  // Collects the JESDMode values used by each flavour text. JESD204C uses every mode from 0 to 36,
  // the others a gapped list, and no other flavour text may appear.
  std::map<std::string_view, Values> modes;
  for (const auto& row : table()) modes[text(row, "JESD 204 Mode")].insert(whole(row, "JESDMode"));
  const Values c = [] {
    Values v;
    for (std::int64_t m = 0; m <= 36; ++m) v.insert(m);
    return v;
  }();
  const std::map<std::string_view, Values> expectedModes = {
      {"JESD204C", c},
      {"JESD204B", {4, 5, 6, 8, 9, 10, 12, 14, 15, 16, 17, 18, 62, 63}},
      {"H", {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
  };
  EXPECT_EQ(modes, expectedModes);
}

TEST(TxLinkTableTest, RowsPerDefinition) {
  std::map<std::pair<std::string_view, std::int64_t>, std::int64_t> found;
  for (const auto& row : table()) ++found[{text(row, "JESD 204 Mode"), whole(row, "JESDMode")}];
  // The size check has to come first, because found[] below inserts a zero entry for any missing
  // definition, which would change the size.
  EXPECT_EQ(found.size(), std::size(kDefinitions));
  for (const auto& d : kDefinitions)
    EXPECT_EQ((found[{d.flavour, d.jesdMode}]), d.rows) << d.flavour << " mode " << d.jesdMode;
}

TEST(TxLinkTableTest, RowsPerFlavourAndLink) {
  std::map<std::string_view, std::pair<int, int>> found;  // flavour: single, dual
  for (const auto& row : table()) {
    auto& counts = found[text(row, "JESD 204 Mode")];
    // The conditional picks the counter to increment: second for a dual-link row, first for a
    // single-link row.
    ++(flag(row, "Dual Link") ? counts.second : counts.first);
  }
  // The totals 685, 308 and 128 are the sums of the rows column in kDefinitions for each flavour.
  // Dual-link rows number 265 + 113 + 8 = 386, which leaves 735 single-link rows of 1121.
  const std::map<std::string_view, std::pair<int, int>> expected = {
      {"JESD204C", {685 - 265, 265}},
      {"JESD204B", {308 - 113, 113}},
      {"H", {120, 8}},
  };
  EXPECT_EQ(found, expected);
  const auto dual = std::count_if(table().begin(), table().end(),
                                  [](const TxModeRow& row) { return flag(row, "Dual Link"); });
  EXPECT_EQ(dual, 386);
  EXPECT_EQ(static_cast<long>(table().size()) - dual, 735);
}

// Tallies every row's reduced fraction: 901 + 33 + 139 + 47 + 1 = 1121. Only TxMode 1076 runs at
// an eighth of its lane-limited rate.
TEST(TxLinkTableTest, MaxDataRateFractionsOfTheLaneLimitedRate) {
  std::map<std::pair<std::int64_t, std::int64_t>, int> found;
  std::vector<std::int64_t> eighth;
  for (const auto& row : table()) {
    const auto fraction = maxDataRateFraction(row);
    ++found[fraction];
    if (fraction == std::pair<std::int64_t, std::int64_t>{1, 8}) eighth.push_back(row.txMode);
  }
  const std::map<std::pair<std::int64_t, std::int64_t>, int> expected = {
      {{1, 1}, 901}, {{2, 3}, 33}, {{1, 2}, 139}, {{1, 4}, 47}, {{1, 8}, 1}};
  EXPECT_EQ(found, expected);
  EXPECT_EQ(eighth, std::vector<std::int64_t>{1076});
}

// Coarse Int 1 occurs only with Total Int 1, in 21 rows, and only one row has NP 8. Since the row
// check keeps every pair within the 29 it allows, finding 29 distinct pairs here means each
// allowed pair is used.
TEST(TxLinkTableTest, InterpolationNsAndHwcpEnCounts) {
  int coarseOne = 0, fineOne = 0, np8 = 0;
  std::set<std::pair<std::int64_t, std::int64_t>> pairs;
  std::map<std::int64_t, int> hwcp;
  for (const auto& row : table()) {
    const std::int64_t coarse = whole(row, "Coarse Int"), fine = whole(row, "Fine Int");
    pairs.insert({coarse, fine});
    if (coarse == 1) {
      ++coarseOne;
      EXPECT_EQ(whole(row, "Total Int"), 1) << "TxMode " << row.txMode;
    }
    if (fine == 1) ++fineOne;
    if (whole(row, "NP") == 8) ++np8;
    ++hwcp[whole(row, "HwcpEn")];
  }
  EXPECT_EQ(coarseOne, 21);
  EXPECT_EQ(fineOne, 269);
  EXPECT_EQ(np8, 1);
  EXPECT_EQ(pairs.size(), 29u);
  // HwcpEn 1 and 2 each mark 20 rows, and the other 1081 rows hold 0.
  EXPECT_EQ(hwcp, (std::map<std::int64_t, int>{{0, 1121 - 40}, {1, 20}, {2, 20}}));
}

// Classifies each row from its cell values alone and compares the result with latencyForm, so the
// span lists and the cells cannot drift apart. The tallies add up to 740 + 334 + 38 + 9 = 1121,
// and every "H" row lacks figures.
TEST(TxLinkTableTest, LatencyFormsByFlavour) {
  // Per form: rows in all, then "JESD204B", "JESD204C", "H".
  std::map<Latency, std::map<std::string_view, int>> found;
  for (const auto& row : table()) {
    const auto least = *findCell(row, "End-to-EndLatency(MIN)");
    const auto greatest = *findCell(row, "End-to-EndLatency(MAX)");
    Latency form = Latency::kFigures;
    // CellValue equality compares the kind as well as the value, so a text "99999" or "0" would
    // not match these whole numbers.
    if (least == CellValue{std::int64_t{99999}} && greatest == CellValue{std::int64_t{0}}) {
      form = Latency::kNone;
    } else if (least == CellValue{std::string_view("0.0")}) {
      // A "0.0" MIN beside a whole 0 in MAX is kZero; a "0.0" MIN beside anything else is
      // kMaxFigure.
      form = greatest == CellValue{std::int64_t{0}} ? Latency::kZero : Latency::kMaxFigure;
    }
    EXPECT_EQ(form, latencyForm(row.txMode)) << "TxMode " << row.txMode;
    ++found[form][text(row, "JESD 204 Mode")];
    ++found[form]["all"];
  }
  const std::map<Latency, std::map<std::string_view, int>> expected = {
      {Latency::kFigures, {{"all", 740}, {"JESD204B", 229}, {"JESD204C", 511}}},
      {Latency::kNone, {{"all", 334}, {"JESD204B", 76}, {"JESD204C", 130}, {"H", 128}}},
      {Latency::kZero, {{"all", 38}, {"JESD204C", 38}}},
      {Latency::kMaxFigure, {{"all", 9}, {"JESD204B", 3}, {"JESD204C", 6}}},
  };
  EXPECT_EQ(found, expected);
}

// For each case, gathers the rows of one latency form by their figure in one column. std::map
// orders keys ascending, so the first key is the least figure and the last the greatest, and
// exactly one row may hold it.
TEST(TxLinkTableTest, LatencyExtremesSitInTheirRows) {
  struct Case {
    Latency form;
    std::string_view column;
    bool greatest;
    std::int64_t figure;
    std::int64_t txMode;  // the one row that holds it
  };
  const Case cases[] = {
      {Latency::kFigures, "End-to-EndLatency(MIN)", false, 542, 297},
      {Latency::kFigures, "End-to-EndLatency(MAX)", false, 577, 297},
      {Latency::kFigures, "End-to-EndLatency(MIN)", true, 5580, 886},
      {Latency::kFigures, "End-to-EndLatency(MAX)", true, 5583, 886},
      {Latency::kMaxFigure, "End-to-EndLatency(MAX)", true, 3236, 119},
  };
  for (const auto& c : cases) {
    std::map<std::int64_t, std::vector<std::int64_t>> rowsByFigure;
    for (const auto& row : table())
      if (latencyForm(row.txMode) == c.form)
        rowsByFigure[figure(text(row, c.column))].push_back(row.txMode);
    const auto& [extreme, txModes] = c.greatest ? *rowsByFigure.rbegin() : *rowsByFigure.begin();
    EXPECT_EQ(extreme, c.figure) << c.column;
    EXPECT_EQ(txModes, std::vector<std::int64_t>{c.txMode}) << c.column;
  }
}

// Groups the rows that share flavour, JESDMode, link and both interpolation factors. Twenty keys
// have more than one row, one of them three (14, 117, 119).
TEST(TxLinkTableTest, TwentyGroupsAgreeInEveryPrintedColumn) {
  const std::vector<std::vector<std::int64_t>> expected = {
      {0, 111},       {1, 112},   {4, 113},   {5, 114},   {8, 580},   {10, 115},  {11, 116},
      {14, 117, 119}, {15, 118},  {27, 120},  {149, 151}, {152, 613}, {171, 173}, {172, 174},
      {187, 188},     {194, 196}, {195, 197}, {200, 201}, {302, 579}, {306, 581},
  };
  using Key = std::tuple<std::string_view, std::int64_t, bool, std::int64_t, std::int64_t>;
  std::map<Key, std::vector<std::int64_t>> byKey;
  for (const auto& row : table()) {
    byKey[{text(row, "JESD 204 Mode"), whole(row, "JESDMode"), flag(row, "Dual Link"),
           whole(row, "Coarse Int"), whole(row, "Fine Int")}]
        .push_back(row.txMode);
  }
  std::vector<std::vector<std::int64_t>> groups;
  for (const auto& [key, txModes] : byKey)
    if (txModes.size() > 1) groups.push_back(txModes);
  // Each list is already in TxMode order because rows are visited in order; sorting orders the
  // lists among themselves, so map key order does not matter.
  std::sort(groups.begin(), groups.end());
  EXPECT_EQ(groups, expected);

  // Within a group the rows differ in HwcpEn, and in nothing but these columns.
  const std::set<std::string_view> mayDiffer = {
      "TxMode",      "HwcpEn",   "NS",     "End-to-EndLatency(MIN)", "End-to-EndLatency(MAX)",
      "MaxDataRate", "LaneRate", "MaxRate"};
  // Works from the expected groups, and table()[txMode] relies on TxMode equalling position.
  for (const auto& group : expected) {
    std::set<std::int64_t> hwcp;
    for (std::int64_t txMode : group) {
      hwcp.insert(whole(table()[txMode], "HwcpEn"));
      for (const auto& column : txColumns()) {
        if (mayDiffer.contains(column.name)) continue;
        EXPECT_EQ(column.read(table()[txMode]), column.read(table()[group.front()]))
            << "TxMode " << txMode << " " << column.name;
      }
    }
    // As many distinct HwcpEn values as rows means no two rows of a group share HwcpEn, and that
    // column is what tells them apart.
    EXPECT_EQ(hwcp.size(), group.size()) << "group of TxMode " << group.front();
  }
}

// Short builders for each CellValue kind, so the case tables state the kind as well as the value:
// W(0), T("0.0") and B(false) are all unequal.
CellValue W(std::int64_t whole) { return whole; }
CellValue T(std::string_view text) { return text; }
CellValue B(bool flag) { return flag; }

// Spot checks of single cells in boundary and special rows. Comparing the optional from findCell
// with a CellValue fails both when the column is missing and when the kind or value differs.
TEST(TxLinkTableTest, EdgeRowsHoldTheirCells) {
  struct Case {
    std::int64_t txMode;
    std::string_view column;
    CellValue value;
  };
  const Case cases[] = {
      // The first row, every column in stored order.
      {0, "TxMode", W(0)},
      {0, "HwcpEn", W(0)},
      {0, "F", W(8)},
      {0, "End-to-EndLatency(MIN)", T("2201.0")},
      {0, "MainInterp", W(4)},
      {0, "DualLink", W(0)},
      {0, "Dual Link", B(false)},
      {0, "NP", W(16)},
      {0, "NS", W(2)},
      {0, "Coarse Int", W(4)},
      {0, "JESDMode", W(1)},
      {0, "Total Int", W(16)},
      {0, "K", W(32)},
      {0, "M", W(4)},
      {0, "L", W(1)},
      {0, "N", W(16)},
      {0, "S", W(1)},
      {0, "Mode", W(1)},
      {0, "End-to-EndLatency(MAX)", T("2596.0")},
      {0, "ChInterp", W(4)},
      {0, "TotInterp", W(16)},
      {0, "LaneRate", W(24750)},
      {0, "Fine Int", W(4)},
      {0, "MaxRate", W(6)},
      {0, "JESD 204 Mode", T("JESD204C")},
      {0, "MaxDataRate", W(375)},
      {0, "", T("")},
      // No latency figures: two whole numbers.
      {8, "End-to-EndLatency(MIN)", W(99999)},
      {8, "End-to-EndLatency(MAX)", W(0)},
      // 750 x 6 = 4500 gives MaxRate 4.
      {30, "MaxDataRate", W(750)},
      {30, "Total Int", W(6)},
      {30, "MaxRate", W(4)},
      // A lower MaxDataRate than the line's.
      {42, "MaxDataRate", W(500)},
      {42, "Total Int", W(18)},
      {42, "MaxRate", W(9)},
      {42, "LaneRate", W(16500)},
      // Stored rates that the rules do not give.
      {103, "MaxDataRate", W(3000)},
      {103, "LaneRate", W(16500)},
      {103, "MaxRate", W(8)},
      {821, "MaxDataRate", W(750)},
      {821, "Total Int", W(4)},
      {821, "MaxRate", W(6)},
      {823, "LaneRate", W(6187)},
      {929, "MaxRate", W(12)},
      // "0.0" is a text, the MAX figure alone the greatest of its kind.
      {119, "End-to-EndLatency(MIN)", T("0.0")},
      {119, "End-to-EndLatency(MAX)", T("3236.0")},
      {130, "End-to-EndLatency(MIN)", T("0.0")},
      {130, "End-to-EndLatency(MAX)", W(0)},
      // The first "H" row.
      {143, "JESD 204 Mode", T("H")},
      {143, "JESDMode", W(0)},
      {143, "LaneRate", W(24750)},
      {143, "K", W(32)},
      {143, "End-to-EndLatency(MIN)", W(99999)},
      // The least and greatest latency figures.
      {297, "End-to-EndLatency(MIN)", T("542.0")},
      {297, "End-to-EndLatency(MAX)", T("577.0")},
      {886, "End-to-EndLatency(MIN)", T("5580.0")},
      {886, "End-to-EndLatency(MAX)", T("5583.0")},
      // 375 x 36 = 13500 gives MaxRate 13.
      {304, "Total Int", W(36)},
      {304, "MaxRate", W(13)},
      // 6187.5 and 3093.75 Mbps are stored without their fraction.
      {813, "LaneRate", W(6187)},
      {1076, "JESD 204 Mode", T("JESD204C")},
      {1076, "JESDMode", W(18)},
      {1076, "MaxDataRate", W(750)},
      {1076, "LaneRate", W(3093)},
      // The last row.
      {1120, "JESD 204 Mode", T("H")},
      {1120, "JESDMode", W(15)},
      {1120, "Dual Link", B(false)},
      {1120, "Coarse Int", W(12)},
      {1120, "Fine Int", W(2)},
      {1120, "MaxDataRate", W(750)},
      {1120, "End-to-EndLatency(MIN)", W(99999)},
      {1120, "End-to-EndLatency(MAX)", W(0)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(findCell(table()[c.txMode], c.column), c.value)
        << "TxMode " << c.txMode << " \"" << c.column << "\"";
}

// Lists every cell of seven rows. First checks that the names follow the stored column order, then
// that each value matches.
TEST(TxLinkTableTest, WholeRowsHoldTheirListedValues) {
  struct Case {
    std::int64_t txMode;
    std::vector<std::pair<std::string_view, CellValue>> cells;  // every column, in stored order
  };
  // clang-format off
  const Case cases[] = {
      // The first row, with both latency figures.
      {0,
       {{"TxMode", W(0)}, {"HwcpEn", W(0)}, {"F", W(8)}, {"End-to-EndLatency(MIN)", T("2201.0")},
        {"MainInterp", W(4)}, {"DualLink", W(0)}, {"Dual Link", B(false)}, {"NP", W(16)},
        {"NS", W(2)}, {"Coarse Int", W(4)}, {"JESDMode", W(1)}, {"Total Int", W(16)}, {"K", W(32)},
        {"M", W(4)}, {"L", W(1)}, {"N", W(16)}, {"S", W(1)}, {"Mode", W(1)},
        {"End-to-EndLatency(MAX)", T("2596.0")}, {"ChInterp", W(4)}, {"TotInterp", W(16)},
        {"LaneRate", W(24750)}, {"Fine Int", W(4)}, {"MaxRate", W(6)},
        {"JESD 204 Mode", T("JESD204C")}, {"MaxDataRate", W(375)}, {"", T("")}}},
      // HwcpEn 2 with NS 1; "0.0" and the greatest figure of the rows with a MAX figure alone.
      {119,
       {{"TxMode", W(119)}, {"HwcpEn", W(2)}, {"F", W(8)}, {"End-to-EndLatency(MIN)", T("0.0")},
        {"MainInterp", W(6)}, {"DualLink", W(0)}, {"Dual Link", B(false)}, {"NP", W(16)},
        {"NS", W(1)}, {"Coarse Int", W(6)}, {"JESDMode", W(3)}, {"Total Int", W(24)}, {"K", W(32)},
        {"M", W(8)}, {"L", W(2)}, {"N", W(16)}, {"S", W(1)}, {"Mode", W(3)},
        {"End-to-EndLatency(MAX)", T("3236.0")}, {"ChInterp", W(4)}, {"TotInterp", W(24)},
        {"LaneRate", W(24750)}, {"Fine Int", W(4)}, {"MaxRate", W(9)},
        {"JESD 204 Mode", T("JESD204C")}, {"MaxDataRate", W(375)}, {"", T("")}}},
      // A dual-link row: the text "0.0" beside the whole number 0.
      {130,
       {{"TxMode", W(130)}, {"HwcpEn", W(0)}, {"F", W(3)}, {"End-to-EndLatency(MIN)", T("0.0")},
        {"MainInterp", W(8)}, {"DualLink", W(1)}, {"Dual Link", B(true)}, {"NP", W(12)},
        {"NS", W(8)}, {"Coarse Int", W(8)}, {"JESDMode", W(22)}, {"Total Int", W(8)}, {"K", W(256)},
        {"M", W(2)}, {"L", W(2)}, {"N", W(12)}, {"S", W(2)}, {"Mode", W(22)},
        {"End-to-EndLatency(MAX)", W(0)}, {"ChInterp", W(1)}, {"TotInterp", W(8)},
        {"LaneRate", W(24750)}, {"Fine Int", W(1)}, {"MaxRate", W(16)},
        {"JESD 204 Mode", T("JESD204C")}, {"MaxDataRate", W(2000)}, {"", T("")}}},
      // Coarse Int 1, and the least latency figures.
      {297,
       {{"TxMode", W(297)}, {"HwcpEn", W(0)}, {"F", W(1)}, {"End-to-EndLatency(MIN)", T("542.0")},
        {"MainInterp", W(1)}, {"DualLink", W(0)}, {"Dual Link", B(false)}, {"NP", W(16)},
        {"NS", W(16)}, {"Coarse Int", W(1)}, {"JESDMode", W(17)}, {"Total Int", W(1)},
        {"K", W(256)}, {"M", W(4)}, {"L", W(8)}, {"N", W(16)}, {"S", W(1)}, {"Mode", W(17)},
        {"End-to-EndLatency(MAX)", T("577.0")}, {"ChInterp", W(1)}, {"TotInterp", W(1)},
        {"LaneRate", W(24750)}, {"Fine Int", W(1)}, {"MaxRate", W(3)},
        {"JESD 204 Mode", T("JESD204C")}, {"MaxDataRate", W(3000)}, {"", T("")}}},
      // Its own MaxRate (the rule gives 3), 6187.5 cut, and no latency figures.
      {821,
       {{"TxMode", W(821)}, {"HwcpEn", W(0)}, {"F", W(1)}, {"End-to-EndLatency(MIN)", W(99999)},
        {"MainInterp", W(2)}, {"DualLink", W(0)}, {"Dual Link", B(false)}, {"NP", W(16)},
        {"NS", W(2)}, {"Coarse Int", W(2)}, {"JESDMode", W(17)}, {"Total Int", W(4)}, {"K", W(256)},
        {"M", W(4)}, {"L", W(8)}, {"N", W(16)}, {"S", W(1)}, {"Mode", W(17)},
        {"End-to-EndLatency(MAX)", W(0)}, {"ChInterp", W(2)}, {"TotInterp", W(4)},
        {"LaneRate", W(6187)}, {"Fine Int", W(2)}, {"MaxRate", W(6)},
        {"JESD 204 Mode", T("JESD204C")}, {"MaxDataRate", W(750)}, {"", T("")}}},
      // A "JESD204B" row, with the greatest latency figures.
      {886,
       {{"TxMode", W(886)}, {"HwcpEn", W(0)}, {"F", W(4)}, {"End-to-EndLatency(MIN)", T("5580.0")},
        {"MainInterp", W(6)}, {"DualLink", W(0)}, {"Dual Link", B(false)}, {"NP", W(16)},
        {"NS", W(2)}, {"Coarse Int", W(6)}, {"JESDMode", W(16)}, {"Total Int", W(48)}, {"K", W(32)},
        {"M", W(16)}, {"L", W(8)}, {"N", W(16)}, {"S", W(1)}, {"Mode", W(16)},
        {"End-to-EndLatency(MAX)", T("5583.0")}, {"ChInterp", W(8)}, {"TotInterp", W(48)},
        {"LaneRate", W(15000)}, {"Fine Int", W(8)}, {"MaxRate", W(18)},
        {"JESD 204 Mode", T("JESD204B")}, {"MaxDataRate", W(375)}, {"", T("")}}},
      // The last row, an "H" row without latency figures.
      {1120,
       {{"TxMode", W(1120)}, {"HwcpEn", W(0)}, {"F", W(8)}, {"End-to-EndLatency(MIN)", W(99999)},
        {"MainInterp", W(12)}, {"DualLink", W(0)}, {"Dual Link", B(false)}, {"NP", W(16)},
        {"NS", W(2)}, {"Coarse Int", W(12)}, {"JESDMode", W(15)}, {"Total Int", W(24)},
        {"K", W(32)}, {"M", W(8)}, {"L", W(4)}, {"N", W(16)}, {"S", W(2)}, {"Mode", W(15)},
        {"End-to-EndLatency(MAX)", W(0)}, {"ChInterp", W(2)}, {"TotInterp", W(24)},
        {"LaneRate", W(24750)}, {"Fine Int", W(2)}, {"MaxRate", W(18)}, {"JESD 204 Mode", T("H")},
        {"MaxDataRate", W(750)}, {"", T("")}}},
  };
  // clang-format on
  std::vector<std::string_view> stored;
  // The stored order is taken from txColumns(), so a reordered or added column fails the name
  // comparison for each case.
  for (const auto& column : txColumns()) stored.push_back(column.name);
  for (const auto& c : cases) {
    SCOPED_TRACE("TxMode " + std::to_string(c.txMode));
    std::vector<std::string_view> names;
    for (const auto& [name, value] : c.cells) names.push_back(name);
    EXPECT_EQ(names, stored);
    for (const auto& [name, value] : c.cells)
      EXPECT_EQ(findCell(table()[c.txMode], name), value) << "\"" << name << "\"";
  }
}

// Pins the full column order, then shows that lookup is exact: changes of case, blanks inside or
// at either end, and near names all miss.
TEST(TxLinkTableTest, CellsAreFoundByTheirExactNames) {
  const std::vector<std::string_view> stored = {"TxMode",
                                                "HwcpEn",
                                                "F",
                                                "End-to-EndLatency(MIN)",
                                                "MainInterp",
                                                "DualLink",
                                                "Dual Link",
                                                "NP",
                                                "NS",
                                                "Coarse Int",
                                                "JESDMode",
                                                "Total Int",
                                                "K",
                                                "M",
                                                "L",
                                                "N",
                                                "S",
                                                "Mode",
                                                "End-to-EndLatency(MAX)",
                                                "ChInterp",
                                                "TotInterp",
                                                "LaneRate",
                                                "Fine Int",
                                                "MaxRate",
                                                "JESD 204 Mode",
                                                "MaxDataRate",
                                                ""};
  std::vector<std::string_view> names;
  for (const auto& column : txColumns()) names.push_back(column.name);
  EXPECT_EQ(names, stored);

  // Two columns that differ by a blank hold different kinds; a dual-link row tells them apart.
  const TxModeRow& dual = table()[2];
  EXPECT_EQ(findCell(dual, "Dual Link"), B(true));
  EXPECT_EQ(findCell(dual, "DualLink"), W(1));
  EXPECT_EQ(findCell(dual, ""), T(""));
  for (std::string_view missing : {"Dual link", "dual link", "DUALLINK", " Dual Link", "TotalInt",
                                   "Total Int ", "total int", "JESD204 Mode", "Empty", "txBW"})
    EXPECT_FALSE(findCell(dual, missing).has_value()) << "\"" << missing << "\"";
}

// Two calls must give equal rows column by column, yet writing into one result changes neither the
// other nor the result of a third call.
TEST(TxLinkTableTest, EveryCallMakesNewRows) {
  std::vector<TxModeRow> first = txLinkTable();
  const std::vector<TxModeRow> second = txLinkTable();
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t t = 0; t < first.size(); ++t)
    for (const auto& column : txColumns())
      ASSERT_EQ(column.read(first[t]), column.read(second[t])) << t << " " << column.name;

  // What a run writes into its rows stays in them.
  first[42].laneRate = Number(22.0);
  first[42].txBW = Number(1250.5);
  EXPECT_EQ(findCell(first[42], "LaneRate"), CellValue{22.0});
  EXPECT_EQ(findCell(second[42], "LaneRate"), W(16500));
  EXPECT_FALSE(findCell(second[42], "txBW").has_value());
  EXPECT_EQ(findCell(txLinkTable()[42], "LaneRate"), W(16500));
}

}  // namespace
}  // namespace quillon
