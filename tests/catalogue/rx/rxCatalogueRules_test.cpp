// Every row of both Rx tables against the rules that tie a row's columns
// together. Each rule is recomputed here from first principles and from the
// catalogue's own tables, never through the builders' recipes.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "catalogue/rx/rxDualLinkLatency2.h"
#include "catalogue/rx/rxModeRow.h"
#include "catalogue/rx/rxSingleLinkLatency2.h"

namespace quillon {
namespace {

// ---------------------------------------------------------------------------
// Reading cells by name

/// Reads a row's cells by exact column name; a missing column or a cell of
/// another kind fails the test.
class Cells {
 public:
  // Holds only a reference, so the row must outlive this reader. Temporaries such as
  // Cells(single[i]) are used within one full expression, so the row is still there when they read
  // it.
  explicit Cells(const RxModeRow& row) : row_(row) {}

  // The three readers share get<T>. When a cell is missing or of the wrong kind, they record a
  // failure and go on with 0, an empty view or false, so later checks in the same row still run.
  std::int64_t whole(std::string_view name) const { return get<std::int64_t>(name); }
  std::string_view text(std::string_view name) const { return get<std::string_view>(name); }
  bool flag(std::string_view name) const { return get<bool>(name); }

  /// A latency figure: its text, or nothing for the whole number 0.
  std::optional<std::string_view> latency(std::string_view name) const {
    // A failed look-up records a failure and yields nothing. Callers then read that nothing as the
    // figure "0" through value_or, the same as a real whole-number 0.
    const auto cell = findCell(row_, name);
    if (!cell) {
      ADD_FAILURE() << "no column " << name;
      return std::nullopt;
    }
    // A text figure such as "89.0" is passed on unchanged. Only the whole number 0 maps to
    // nothing; any other whole number, or a flag, is reported below and still yields nothing.
    if (const auto* text = std::get_if<std::string_view>(&*cell)) return *text;
    const auto* whole = std::get_if<std::int64_t>(&*cell);
    if (whole == nullptr || *whole != 0)
      ADD_FAILURE() << name << " holds neither a text nor the whole number 0";
    return std::nullopt;
  }

 private:
  // T is one of the CellValue alternatives. std::get_if picks the cell's value only when the
  // variant holds exactly that type, so an int64 column never reads as a bool.
  template <class T>
  T get(std::string_view name) const {
    const auto cell = findCell(row_, name);
    if (!cell) {
      ADD_FAILURE() << "no column " << name;
      return T{};
    }
    if (const T* value = std::get_if<T>(&*cell)) return *value;
    ADD_FAILURE() << "column " << name << " holds a cell of another kind";
    return T{};
  }

  // A reference and not a copy, so a Cells is cheap to build per row, as the test loops do.
  const RxModeRow& row_;
};

/// The kind of a cell as built; a latency cell holds a text or the whole number 0.
enum class Kind { kWhole, kText, kFlag, kLatency };

/// The kind of every column of either table, by name.
const std::map<std::string_view, Kind>& columnKinds() {
  // Built once, on first call. expectRowRules fails any column whose name is not a key here, so a
  // column added to either table needs an entry. The empty name "" is a real column that holds
  // text.
  static const std::map<std::string_view, Kind> kinds = {
      {"OriginalRxMode", Kind::kWhole},
      {"Link0_LaneRate", Kind::kWhole},
      {"Link0_RxMode", Kind::kWhole},
      {"Link1_LaneRate", Kind::kWhole},
      {"DualLinkMode", Kind::kWhole},
      {"JESDFramer", Kind::kText},
      {"Link1_RxMode", Kind::kWhole},
      {"", Kind::kText},
      {"TotDec", Kind::kWhole},
      {"Dual Link", Kind::kFlag},
      {"E", Kind::kWhole},
      {"JESDMode", Kind::kWhole},
      {"SSelect", Kind::kWhole},
      {"K", Kind::kWhole},
      {"M", Kind::kWhole},
      {"L", Kind::kWhole},
      {"S", Kind::kWhole},
      {"JTX_Lat", Kind::kLatency},
      {"FineDec", Kind::kWhole},
      {"T Dec", Kind::kWhole},
      {"TXFE dual link mode", Kind::kFlag},
      {"Async", Kind::kText},
      {"Total Decimation", Kind::kWhole},
      {"CoarseDec", Kind::kWhole},
      {"RxMode", Kind::kWhole},
      {"F Dec", Kind::kWhole},
      {"C2R", Kind::kWhole},
      {"PRD", Kind::kWhole},
      {"Total_Lat", Kind::kLatency},
      {"LaneRate", Kind::kWhole},
      {"JESD 204 Mode", Kind::kText},
      {"F", Kind::kWhole},
      {"C Dec", Kind::kWhole},
      {"DV Verified", Kind::kText},
      {"bit repeat", Kind::kText},
      {"MaxRate", Kind::kWhole},
      {"NP", Kind::kWhole},
      {"DDC_Lat", Kind::kLatency},
      {"MaxDataRate", Kind::kWhole},
  };
  return kinds;
}

// Checks a cell against the kind expected for its column. A latency cell passes when it holds text
// or exactly the int64 0; the int64 5 or the flag false fails, because variant equality needs both
// the same alternative and the same value.
bool hasKind(const CellValue& cell, Kind kind) {
  switch (kind) {
    case Kind::kWhole:
      return std::holds_alternative<std::int64_t>(cell);
    case Kind::kText:
      return std::holds_alternative<std::string_view>(cell);
    case Kind::kFlag:
      return std::holds_alternative<bool>(cell);
    case Kind::kLatency:
      return std::holds_alternative<std::string_view>(cell) || cell == CellValue{std::int64_t{0}};
  }
  // Reached only for a Kind value outside the four cases.
  return false;
}

// ---------------------------------------------------------------------------
// The catalogue's tables, as they are written down

/// One whole number of the JESD204 mode numbers: its lanes, base converter
/// count, bits per sample and JESD204C E, and the two-digit codes that the
/// JESD204B and the JESD204C mode-number tables hold for it.
struct ModeNumberBase {
  // The lane count L, the base converter count M, the bits per sample NP and E. Rows are checked
  // against these directly in expectDefinition.
  std::int64_t number, L, M, NP, E;
  // Codes are two-digit entries separated by single spaces, read three characters at a time. The
  // first digit a doubles S a times, and the second digit b halves M b times. An empty string
  // means that flavour's table has no entry for this number.
  std::string_view codes204B, codes204C;
};

// Listed in order with number equal to index, 0 through 32. lookUpModeNumber stops at the first
// match, so this order decides which number a row finds.
constexpr ModeNumberBase kModeNumberBases[] = {
    {0, 1, 8, 16, 2, "", "00"},
    {1, 1, 8, 12, 3, "", "00"},
    {2, 1, 4, 16, 1, "00 10", "00 10"},
    {3, 1, 2, 16, 1, "00 01 10 11", "00 01 10 11"},
    {4, 2, 8, 16, 1, "00 10", "00 10"},
    {5, 2, 8, 12, 3, "00 01 10 11", "00 10"},
    {6, 2, 4, 16, 1, "00 10", "00 10"},
    {7, 2, 2, 16, 1, "00 01 10 11", "00 01 10 11"},
    {8, 3, 12, 16, 1, "", "00 10"},
    {9, 3, 6, 16, 1, "00 01 10 11", "00 01 10 11"},
    {10, 4, 8, 16, 1, "00 10", "00 10"},
    {11, 4, 4, 16, 1, "00 10", "00 10 20"},
    {12, 4, 16, 16, 1, "00 10", "00 10"},
    {13, 4, 2, 16, 1, "00 01 10 11", "00 01 10 11 20 21 30"},
    {14, 4, 2, 12, 3, "", "00 01 10"},
    {15, 6, 12, 16, 1, "00 01 10", "00 01 10 11"},
    {16, 8, 8, 16, 1, "00 10", "00 10"},
    {17, 8, 16, 16, 1, "00 10", "00 10"},
    {18, 8, 4, 16, 1, "00 10", "00 10"},
    {19, 8, 2, 16, 1, "00 01 10 11", "00 01 10 11"},
    {20, 1, 4, 12, 3, "", "00"},
    {21, 1, 2, 12, 3, "", "00 01 10 11"},
    {22, 2, 4, 12, 3, "", "00 10"},
    {23, 2, 2, 12, 3, "", "00 01 10 11"},
    {24, 4, 8, 12, 3, "", "00 10"},
    {25, 4, 4, 12, 3, "", "00 10"},
    {26, 8, 8, 12, 3, "", "00 10"},
    {27, 8, 4, 12, 3, "", "00 10"},
    {28, 8, 2, 12, 3, "", "00"},
    {29, 1, 8, 24, 3, "", "00 01"},
    {30, 2, 8, 24, 3, "00 01 10 11", "00 01 10 11"},
    {31, 4, 8, 24, 3, "00 01 10 11", "00 01 10 11"},
    {32, 8, 8, 24, 3, "", "00 01 10 11"},
};

/// A mode definition by its tag: JTX_Lat of its rows whose Async is "False"
/// and of those whose Async is "True" ("0" the whole number 0, "-" no such
/// row), and its number of single-link rows.
struct DefinitionFacts {
  // The tag is the flavour letter, JESDMode, a point and SSelect, as built by tagOf, e.g. "C13.2".
  std::string_view tag;
  // Figures as the row text should read them. expectLatencies rejects a row whose Async selects
  // "-", and compares "0" with an absent, whole-zero figure.
  std::string_view jtxLatAsyncFalse, jtxLatAsyncTrue;
  // The exact count of single-link rows carrying this tag, checked by
  // EachDefinitionHasItsNumberOfSingleLinkRows.
  int rows;
};

// A row's JTX_Lat is looked up here by its tag and Async. For example, a C21.0 row with Async
// "True" must read "41.0625", and one with "False" must read "34.0".
constexpr DefinitionFacts kDefinitions[] = {
    {"B2.0", "89.0", "106.0", 12},
    {"B2.1", "89.0", "-", 11},
    {"B3.0", "89.0", "-", 11},
    {"B3.1", "89.0", "106.8333333", 14},
    {"B4.0", "89.0", "-", 13},
    {"B4.1", "89.0", "-", 11},
    {"B5.0", "67.0", "0", 13},
    {"B5.1", "67.0", "-", 12},
    {"B6.0", "45.0", "106.8333333", 15},
    {"B6.1", "45.0", "106.8333333", 14},
    {"B7.0", "23.0", "27.36111111", 13},
    {"B7.1", "23.0", "27.36111111", 12},
    {"B9.0", "45.0", "106.8333333", 14},
    {"B9.1", "45.0", "106.8333333", 14},
    {"B10.0", "45.0", "106.1666667", 15},
    {"B10.1", "45.0", "106.1666667", 14},
    {"B11.0", "23.0", "27.33333333", 14},
    {"B11.1", "23.0", "27.33333333", 12},
    {"B12.0", "73.0", "-", 11},
    {"B12.1", "73.0", "-", 11},
    {"B13.0", "13.0", "-", 7},
    {"B13.1", "13.0", "-", 7},
    {"B15.0", "37.0", "82.5", 14},
    {"B15.1", "37.0", "82.5", 14},
    {"B16.0", "23.0", "27.05555556", 13},
    {"B16.1", "23.0", "27.05555556", 12},
    {"B17.0", "37.0", "82.33333333", 13},
    {"B17.1", "37.0", "82.33333333", 13},
    {"B18.0", "13.0", "-", 7},
    {"B18.1", "13.0", "-", 7},
    {"B19.0", "6.5", "-", 5},
    {"B19.1", "6.5", "-", 5},
    {"B30.0", "133.0", "314.8333333", 17},
    {"B30.1", "133.0", "314.8333333", 16},
    {"B31.0", "67.0", "-", 12},
    {"B31.1", "67.0", "80.71875", 12},
    {"C0.0", "177.0", "-", 13},
    {"C1.0", "133.0", "-", 12},
    {"C2.0", "89.0", "106.0", 13},
    {"C2.1", "89.0", "-", 11},
    {"C3.0", "89.0", "-", 14},
    {"C3.1", "89.0", "-", 13},
    {"C4.0", "89.0", "-", 13},
    {"C4.1", "89.0", "106.8333333", 14},
    {"C5.0", "67.0", "-", 11},
    {"C5.1", "67.0", "-", 11},
    {"C6.0", "45.0", "-", 14},
    {"C6.1", "45.0", "-", 12},
    {"C7.0", "23.0", "-", 7},
    {"C7.1", "23.0", "-", 7},
    {"C8.0", "73.0", "82.83333333", 14},
    {"C8.1", "73.0", "82.83333333", 14},
    {"C9.0", "45.0", "-", 14},
    {"C9.1", "45.0", "-", 12},
    {"C10.0", "45.0", "-", 13},
    {"C10.1", "45.0", "-", 12},
    {"C11.0", "23.0", "-", 10},
    {"C11.1", "23.0", "-", 7},
    {"C11.2", "23.0", "-", 7},
    {"C12.0", "73.0", "82.83333333", 13},
    {"C12.1", "73.0", "82.83333333", 13},
    {"C13.0", "13.0", "-", 5},
    {"C13.1", "13.0", "-", 5},
    {"C13.2", "13.0", "-", 5},
    {"C13.3", "13.0", "-", 5},
    {"C14.0", "10.15625", "0", 4},
    {"C14.1", "10.15625", "0", 4},
    {"C15.0", "37.0", "-", 12},
    {"C15.1", "37.0", "-", 12},
    {"C16.0", "23.0", "-", 8},
    {"C16.1", "23.0", "-", 7},
    {"C17.0", "37.0", "-", 11},
    {"C17.1", "37.0", "-", 10},
    {"C18.0", "13.0", "-", 5},
    {"C18.1", "13.0", "-", 5},
    {"C19.0", "6.5", "-", 2},
    {"C19.1", "6.5", "-", 2},
    {"C20.0", "67.0", "-", 11},
    {"C20.1", "67.0", "-", 11},
    {"C21.0", "34.0", "41.0625", 8},
    {"C21.1", "34.0", "41.0625", 8},
    {"C22.0", "34.0", "41.8125", 7},
    {"C22.1", "34.0", "41.8125", 7},
    {"C23.0", "17.5", "22.03125", 5},
    {"C23.1", "17.5", "22.03125", 5},
    {"C24.0", "34.0", "41.25", 7},
    {"C24.1", "34.0", "41.25", 7},
    {"C25.0", "17.5", "23.4375", 5},
    {"C25.1", "17.5", "23.4375", 5},
    {"C26.0", "17.5", "22.21875", 5},
    {"C26.1", "17.5", "22.21875", 5},
    {"C27.0", "-", "12.845", 2},
    {"C27.1", "-", "12.845", 2},
    {"C28.0", "-", "8.788", 2},
    {"C29.0", "265.0", "314.8125", 17},
    {"C30.0", "133.0", "314.8333333", 13},
    {"C30.1", "133.0", "-", 13},
    {"C31.0", "67.0", "80.71875", 12},
    {"C31.1", "67.0", "-", 11},
    {"C32.0", "34.0", "41.0625", 7},
    {"C32.1", "34.0", "41.0625", 7},
};

/// DDC_Lat by (CoarseDec, FineDec); "0" is the whole number 0. No other pair
/// occurs.
const std::map<std::pair<std::int64_t, std::int64_t>, std::string_view>& ddcLatencies() {
  // Built once, on first call, by the lambda. Each figure's position in its row picks its FineDec
  // from fineDecs.
  static const std::map<std::pair<std::int64_t, std::int64_t>, std::string_view> table = [] {
    // The FineDec of each column position in the rows below.
    const std::int64_t fineDecs[] = {1, 2, 3, 4, 6, 8, 12, 16, 24};
    // "-" marks a pair that does not exist. CoarseDec 1 exists only with FineDec 1, whose figure
    // "0" stands for the whole number 0. Counting the rest gives 1 + 9 + 7 + 9 + 6 = 32 pairs.
    const std::pair<std::int64_t, std::vector<std::string_view>> rows[] = {
        {1, {"0", "-", "-", "-", "-", "-", "-", "-", "-"}},
        {2, {"225.0", "203.0", "319.0", "424.0", "652.0", "761.0", "1518.0", "2558.0", "2666.0"}},
        {3, {"292.0", "302.0", "490.0", "590.0", "925.0", "1252.0", "-", "2247.0", "-"}},
        {4, {"446.0", "455.0", "615.0", "783.0", "1285.0", "1568.0", "2457.0", "2876.0", "5143.0"}},
        {6, {"536.0", "634.0", "966.0", "1212.0", "-", "2373.0", "-", "5118.0", "-"}},
    };
    std::map<std::pair<std::int64_t, std::int64_t>, std::string_view> cells;
    for (const auto& [coarseDec, figures] : rows)
      for (std::size_t i = 0; i < figures.size(); ++i)
        if (figures[i] != "-") cells[{coarseDec, fineDecs[i]}] = figures[i];
    return cells;
  }();
  return table;
}

/// RxMode to value, for the rows that hold their own value in place of the
/// rule's.
std::map<std::int64_t, std::int64_t> byRxMode(
    std::initializer_list<std::pair<std::int64_t, std::vector<std::int64_t>>> groups) {
  // Flattens value-to-RxModes groups into one map. If an RxMode appeared in two groups, the later
  // group's value would win.
  std::map<std::int64_t, std::int64_t> values;
  for (const auto& [value, rxModes] : groups)
    for (const std::int64_t rxMode : rxModes) values[rxMode] = value;
  return values;
}

// RxModes whose MaxRate is not ruleMaxRate's. expectRates requires each listed value to lie
// strictly below that bound. The groups hold 41 RxModes, the count
// FewRowsHoldTheirOwnMaxRateOrLaneRate finds.
const std::map<std::int64_t, std::int64_t>& ownMaxRates() {
  static const auto values = byRxMode({
      {1500, {1277}},
      {2211, {1332, 1338}},
      {2250, {1278}},
      {2400, {75}},
      {2949, {1173, 1177, 1179, 1181, 1182, 1183, 1184, 1204, 1206, 1210, 1322, 1326, 1369,
              1370, 1372, 1374, 1406, 1410, 1415, 1426, 1431, 1434, 1439, 1443, 1445, 1446}},
      {3686, {1428}},
      {3932, {1328, 1405, 1407}},
      {4000, {1239, 1240, 1241, 1242, 2069}},
      {5500, {1263}},
  });
  return values;
}

// RxModes whose LaneRate is not ruleLaneRate's floor. expectRates requires each to be 1 to 9 above
// the floor. The groups hold 23 RxModes, matching the test's count.
const std::map<std::int64_t, std::int64_t>& ownLaneRates() {
  static const auto values = byRxMode({
      {4055, {1446}},
      {8110, {1181, 1182, 1443, 1445}},
      {12165, {1179}},
      {14745, {1332}},
      {16220, {1173, 1177, 1183, 1184, 1369, 1372, 1410, 1434}},
      {22809, {1428}},
      {24330, {1322, 1326, 1328, 1338, 1405, 1406, 1407}},
  });
  return values;
}

/// A dual-link row with its own OriginalRxMode and link lane rates.
struct Departure {
  // The row's index in the dual-link table, not its RxMode. RxMode 1173 is at position 455.
  std::size_t position;
  std::int64_t rxMode, originalRxMode, linkLaneRate, laneRate;
};

// Each entry changes something. Position 75 keeps OriginalRxMode 75 but has link lane rates of
// 12375 against a LaneRate of 4950. Position 455 keeps both rates at 16220 but has OriginalRxMode
// 1343 against RxMode 1173.
constexpr Departure kDepartures[] = {
    {75, 75, 75, 12375, 4950},       {451, 338, 1329, 14745, 15000},
    {452, 1925, 1331, 14745, 15000}, {453, 14, 1333, 24330, 24750},
    {455, 1173, 1343, 16220, 16220}, {456, 1177, 1347, 16220, 16220},
    {460, 339, 1427, 14745, 15000},
};

// A linear search over seven entries. It returns null when the position is not listed, and
// expectTwinRules then applies the ordinary rules.
const Departure* departureAt(std::size_t position) {
  for (const Departure& departure : kDepartures)
    if (departure.position == position) return &departure;
  return nullptr;
}

// ---------------------------------------------------------------------------
// Arithmetic from first principles

/// An exact fraction in lowest terms with a positive denominator.
struct Fraction {
  std::int64_t numerator, denominator;

  // Reduces by the greatest common divisor, so Fraction(10, 4) holds 5/2 and Fraction(750, 1)
  // stays whole. ruleMaxRate's "denominator == 1" test relies on this reduction.
  Fraction(std::int64_t n, std::int64_t d) {
    const std::int64_t divisor = std::gcd(n, d);
    numerator = n / divisor;
    denominator = d / divisor;
  }
  // Compares by cross-multiplying, which keeps the order only while both denominators are
  // positive. This is what lets std::min choose between bounds.
  friend bool operator<(const Fraction& a, const Fraction& b) {
    return a.numerator * b.denominator < b.numerator * a.denominator;
  }
};

/// The link's encoding factor c as a fraction: 5/4 or 33/32.
Fraction encoding(bool jesd204b) { return jesd204b ? Fraction(5, 4) : Fraction(33, 32); }

// Doubles S from 1 until M x NP x S bits split into whole octets on each of the L lanes. For L 4,
// M 2, NP 12: 24 and 48 do not divide by 32, so S stops at 4, where 96 does.
std::int64_t leastWholeFrameS(std::int64_t L, std::int64_t M, std::int64_t NP) {
  std::int64_t S = 1;
  while ((M * NP * S) % (8 * L) != 0) S *= 2;
  return S;
}

// Parses the figure as a double, with nothing reading as 0.0. If the parse fails, value is left at
// 0.0.
double realOf(std::optional<std::string_view> latency) {
  double value = 0.0;
  if (latency) std::from_chars(latency->data(), latency->data() + latency->size(), value);
  return value;
}

/// The exact decimal sum of two latency figures of at most nine decimals,
/// printed with ".0" on a whole value.
std::string exactDecimalSum(std::optional<std::string_view> a, std::optional<std::string_view> b) {
  // Nine decimal places are enough for every figure in the tables, the longest being "106.8333333"
  // with seven.
  constexpr std::int64_t kScale = 1'000'000'000;
  // Turns a figure into an exact count of billionths. "106.8333333" becomes 106 x 10^9 plus
  // 833333300, since each fraction digit is weighted by a scale divided by ten per place.
  const auto scaled = [](std::optional<std::string_view> text) {
    std::int64_t whole = 0, fraction = 0, scale = kScale;
    bool afterPoint = false;
    // An absent figure, a whole-number 0, counts as "0". Only digits and one point are expected;
    // no sign is handled.
    for (const char c : text.value_or("0")) {
      if (c == '.') {
        afterPoint = true;
      } else if (!afterPoint) {
        whole = whole * 10 + (c - '0');
      } else {
        scale /= 10;
        fraction += (c - '0') * scale;
      }
    }
    return whole * kScale + fraction;
  };
  const std::int64_t sum = scaled(a) + scaled(b);
  // Adding kScale before printing keeps leading zeros. A fraction of 50000000 billionths prints as
  // "1050000000", and dropping the first character leaves "050000000".
  std::string decimals = std::to_string(kScale + sum % kScale).substr(1);
  while (decimals.size() > 1 && decimals.back() == '0') decimals.pop_back();
  return std::to_string(sum / kScale) + "." + decimals;
}

/// The mode number that the look-up of (L, M, F, S, K, NP) finds in the
/// flavour's table, or nothing: the tables are generated from their base
/// definitions and searched in mode-number order.
std::optional<std::string> lookUpModeNumber(bool jesd204b, const Cells& c) {
  // Every code of every base is generated in table order, and the first whose six values all equal
  // the row's wins.
  for (const ModeNumberBase& base : kModeNumberBases) {
    const std::string_view codes = jesd204b ? base.codes204B : base.codes204C;
    // Steps of three skip each code's two digits and the space after them. The i + 1 bound keeps
    // the second digit inside the string.
    for (std::size_t i = 0; i + 1 < codes.size(); i += 3) {
      const std::int64_t a = codes[i] - '0', b = codes[i + 1] - '0';
      const std::int64_t M = base.M >> b;
      // Computes S for the halved M, then doubles it a times.
      const std::int64_t S = leastWholeFrameS(base.L, M, base.NP) << a;
      // F is the number of octets per frame on one lane. For L 4, M 2, NP 12 and S 4, F is 96 / 32
      // = 3.
      const std::int64_t F = M * base.NP * S / (8 * base.L);
      // JESD204B rows always use K 32. JESD204C sets K so that K x F = 256 x E: with E 3 and F 3,
      // K is 256.
      const std::int64_t K = jesd204b ? 32 : 256 * base.E / F;
      // A match returns the number and the code, e.g. "13.20". Row values are read through Cells,
      // so a missing column fails the test and compares as 0.
      if (base.L == c.whole("L") && M == c.whole("M") && F == c.whole("F") && S == c.whole("S") &&
          K == c.whole("K") && base.NP == c.whole("NP"))
        return std::to_string(base.number) + "." + std::string(codes.substr(i, 2));
    }
  }
  return std::nullopt;
}

// ---------------------------------------------------------------------------
// The rules of one row

void expectDecimation(const Cells& c) {
  // The three total-decimation columns must equal CoarseDec x FineDec, and the C Dec and F Dec
  // columns must copy the two factors.
  const std::int64_t coarseDec = c.whole("CoarseDec"), fineDec = c.whole("FineDec");
  EXPECT_EQ(c.whole("TotDec"), coarseDec * fineDec);
  EXPECT_EQ(c.whole("Total Decimation"), coarseDec * fineDec);
  EXPECT_EQ(c.whole("T Dec"), coarseDec * fineDec);
  EXPECT_EQ(c.whole("C Dec"), coarseDec);
  EXPECT_EQ(c.whole("F Dec"), fineDec);
  // Matches the DDC_Lat table, where CoarseDec 1 pairs only with FineDec 1.
  if (coarseDec == 1) {
    EXPECT_EQ(fineDec, 1);
  }
  // This is also what lets expectLatencies, which runs later in expectRowRules, look the pair up
  // with at().
  EXPECT_TRUE(ddcLatencies().contains({coarseDec, fineDec}));
}

void expectDefinition(const Cells& c, bool jesd204b) {
  // SSelect is the row's a digit: the row's S is the least whole-frame S doubled SSelect times.
  const std::int64_t mode = c.whole("JESDMode"), sSelect = c.whole("SSelect");
  const auto* base = std::find_if(std::begin(kModeNumberBases), std::end(kModeNumberBases),
                                  [mode](const ModeNumberBase& b) { return b.number == mode; });
  // ASSERT leaves only this function; the remaining rules of the row still run in expectRowRules.
  ASSERT_NE(base, std::end(kModeNumberBases)) << "JESDMode " << mode;
  const std::int64_t L = c.whole("L"), M = c.whole("M"), NP = c.whole("NP");
  // Rows carry the base's M itself, so their code's second digit is always 0.
  EXPECT_EQ(L, base->L);
  EXPECT_EQ(M, base->M);
  EXPECT_EQ(NP, base->NP);
  const std::int64_t S = c.whole("S"), F = c.whole("F"), K = c.whole("K"), E = c.whole("E");
  // For example, JESDMode 13 with SSelect 2 gives S = 4 << 2 = 16.
  EXPECT_EQ(S, leastWholeFrameS(L, M, NP) << sSelect);
  // Checks exactly, with no rounding, that a frame of F octets on each of the L lanes carries M x
  // NP x S bits.
  EXPECT_EQ(F * 8 * L, M * NP * S);
  if (jesd204b) {
    EXPECT_EQ(K, 32);
    EXPECT_EQ(E, 0);
  } else {
    // Recomputes E from its rule: 3 for NP 12 or 24, 2 for mode 0, and 1 otherwise. The next line
    // cross-checks the result against the base table.
    EXPECT_EQ(E, NP == 12 || NP == 24 ? 3 : mode == 0 ? 2 : 1);
    EXPECT_EQ(E, base->E);
    EXPECT_EQ(K * F, 256 * E);
  }
  // PRD copies JESDMode, except that mode 0 reads 9999.
  EXPECT_EQ(c.whole("PRD"), mode == 0 ? 9999 : mode);

  // The mode number found names the definition, but no table holds C20.1.
  const auto found = lookUpModeNumber(jesd204b, c);
  // Other rows must find "JESDMode.SSelect0". For example, C13 with SSelect 3 must find "13.30",
  // which base 13's JESD204C codes list.
  if (!jesd204b && mode == 20 && sSelect == 1)
    EXPECT_FALSE(found.has_value());
  else
    EXPECT_EQ(found, std::to_string(mode) + "." + std::to_string(sSelect) + "0");
}

/// c x NP x M / (L x TotDec): the lane rate per unit of sample rate.
Fraction laneRatePerSample(const Cells& c, bool jesd204b) {
  // Reduced at once. For JESD204B with NP 16, M 8, L 4 and TotDec 2, the value is 640/32 = 20/1,
  // so the lane rate is twenty times the input rate.
  const Fraction factor = encoding(jesd204b);
  return Fraction(factor.numerator * c.whole("NP") * c.whole("M"),
                  factor.denominator * c.whole("L") * c.whole("TotDec"));
}

/// The least of the three MaxRate bounds, exact.
Fraction ruleMaxRate(const Cells& c, bool jesd204b) {
  const Fraction perSample = laneRatePerSample(c, jesd204b);
  // The lane-rate ceiling of the flavour. Dividing it by perSample turns it into an input-rate
  // bound.
  const std::int64_t ceiling = jesd204b ? 15000 : 24750;
  Fraction least =
      std::min(Fraction(6000, 1), Fraction(ceiling * perSample.denominator, perSample.numerator));
  // Fine decimation adds a third bound of 1500 per unit of CoarseDec, e.g. 3000 for CoarseDec 2.
  if (c.whole("FineDec") > 1) least = std::min(least, Fraction(1500 * c.whole("CoarseDec"), 1));
  return least;
}

/// floor(MaxRate x c x NP x M / (L x TotDec)), found by the inequalities that
/// define a floor rather than by the division alone.
std::int64_t ruleLaneRate(const Cells& c, bool jesd204b) {
  const Fraction perSample = laneRatePerSample(c, jesd204b);
  // Integer division truncates, which equals the floor here because every factor is positive. The
  // two EXPECTs confirm floored x d <= exact < (floored + 1) x d. For example, MaxRate 750 at 20/1
  // gives 15000.
  const std::int64_t exact = c.whole("MaxRate") * perSample.numerator;
  const std::int64_t floored = exact / perSample.denominator;
  EXPECT_LE(floored * perSample.denominator, exact);
  EXPECT_GT((floored + 1) * perSample.denominator, exact);
  return floored;
}

void expectRates(const Cells& c, bool jesd204b) {
  const std::int64_t rxMode = c.whole("RxMode");
  const std::int64_t maxRate = c.whole("MaxRate"), laneRate = c.whole("LaneRate");

  const Fraction least = ruleMaxRate(c, jesd204b);
  // A listed RxMode must hold the listed value and lie strictly below the rule's bound. Any other
  // row must hold the bound itself, which must come out whole.
  if (const auto own = ownMaxRates().find(rxMode); own != ownMaxRates().end()) {
    EXPECT_EQ(maxRate, own->second);
    EXPECT_LT(Fraction(maxRate, 1), least) << "an own MaxRate is below the rule's";
  } else {
    EXPECT_EQ(least.denominator, 1) << "the least MaxRate is whole";
    EXPECT_EQ(maxRate, least.numerator);
  }

  const std::int64_t floored = ruleLaneRate(c, jesd204b);
  // A listed lane rate sits 1 to 9 above the floor. It occurs only with the four MaxRates checked
  // here.
  if (const auto own = ownLaneRates().find(rxMode); own != ownLaneRates().end()) {
    EXPECT_EQ(laneRate, own->second);
    EXPECT_GE(laneRate - floored, 1);
    EXPECT_LE(laneRate - floored, 9);
    EXPECT_TRUE(maxRate == 2211 || maxRate == 2949 || maxRate == 3686 || maxRate == 3932);
  } else {
    EXPECT_EQ(laneRate, floored);
  }

  const std::int64_t totDec = c.whole("TotDec"), maxDataRate = c.whole("MaxDataRate");
  // MaxDataRate is floor(MaxRate / TotDec), checked by its defining inequalities. MaxRate 750 with
  // TotDec 4 gives 187, since 748 <= 750 < 752.
  EXPECT_LE(maxDataRate * totDec, maxRate);
  EXPECT_GT((maxDataRate + 1) * totDec, maxRate);
}

/// A row's definition tag: flavour letter, JESDMode, a point, SSelect.
std::string tagOf(const Cells& c) {
  // For example, JESDFramer "C", JESDMode 13 and SSelect 2 give "C13.2". This is the key of
  // kDefinitions and of the per-tag counts in the tests.
  return std::string(c.text("JESDFramer")) + std::to_string(c.whole("JESDMode")) + "." +
         std::to_string(c.whole("SSelect"));
}

void expectLatencies(const Cells& c, std::string_view tag) {
  // A tag missing from kDefinitions stops this row's latency checks.
  const auto* definition = std::find_if(std::begin(kDefinitions), std::end(kDefinitions),
                                        [tag](const DefinitionFacts& d) { return d.tag == tag; });
  ASSERT_NE(definition, std::end(kDefinitions)) << "definition " << tag;
  const bool async = c.text("Async") == "True";
  const std::string_view listed =
      async ? definition->jtxLatAsyncTrue : definition->jtxLatAsyncFalse;
  // "-" means the definition has no row with this Async, so a row reaching here breaks the table.
  ASSERT_NE(listed, "-") << "no row of " << tag << " has this Async";
  const auto jtxLat = c.latency("JTX_Lat");
  // An absent figure, a whole-number 0, compares as "0", which is how kDefinitions writes those
  // rows.
  EXPECT_EQ(jtxLat.value_or("0"), listed);
  if (jtxLat) {
    // Text figures always keep a decimal point, so "89" would fail where "89.0" passes.
    EXPECT_NE(jtxLat->find('.'), std::string_view::npos);
  }

  // The DDC figure is chosen by the decimation pair alone.
  const std::string_view ddcListed = ddcLatencies().at({c.whole("CoarseDec"), c.whole("FineDec")});
  const auto ddcLat = c.latency("DDC_Lat");
  EXPECT_EQ(ddcLat.value_or("0"), ddcListed);

  const auto totalLat = c.latency("Total_Lat");
  // TotDec 1 can only be CoarseDec 1 with FineDec 1, whose DDC figure is 0. Such rows hold
  // whole-number 0 for both DDC_Lat and Total_Lat, whatever JTX_Lat is.
  if (c.whole("TotDec") == 1) {
    EXPECT_FALSE(ddcLat.has_value());
    EXPECT_FALSE(totalLat.has_value());
    return;
  }
  ASSERT_TRUE(totalLat.has_value());
  // The exact decimal sum has at most 15 significant digits, so when it reads
  // back as the real sum no shorter text does: it is the printed form.
  EXPECT_EQ(*totalLat, exactDecimalSum(jtxLat, ddcLat));
  // Also requires the parsed total to equal the double sum of the parsed parts, so the text reads
  // back as the real sum.
  EXPECT_EQ(realOf(totalLat), realOf(jtxLat) + realOf(ddcLat));
}

/// Every rule that a row of either table keeps on its own.
void expectRowRules(const RxModeRow& row, bool dualLink) {
  const Cells c(row);
  // Every column the row carries must have a known name and a cell of that column's kind. This is
  // checked before any rule reads the cells.
  for (const auto& column : columnsOf(row)) {
    const auto kind = columnKinds().find(column.name);
    ASSERT_NE(kind, columnKinds().end()) << "column " << column.name;
    EXPECT_TRUE(hasKind(column.read(row), kind->second)) << "column " << column.name;
  }

  const std::string_view flavour = c.text("JESD 204 Mode");
  ASSERT_TRUE(flavour == "JESD204B" || flavour == "JESD204C") << flavour;
  // Only the two flavours pass the ASSERT above, so anything that is not JESD204B is JESD204C from
  // here on.
  const bool jesd204b = flavour == "JESD204B";
  EXPECT_EQ(c.text("JESDFramer"), jesd204b ? "B" : "C");

  expectDecimation(c);
  expectDefinition(c, jesd204b);
  expectRates(c, jesd204b);
  // Runs after expectDecimation, which has confirmed that the decimation pair exists in the DDC
  // table.
  expectLatencies(c, tagOf(c));

  const std::string_view async = c.text("Async");
  EXPECT_TRUE(async == "True" || async == "False") << async;
  // The remaining cells are constants in every row of either table. Only "Dual Link" tells the
  // tables apart.
  EXPECT_EQ(c.whole("C2R"), 0);
  EXPECT_EQ(c.text("DV Verified"), "True");
  EXPECT_FALSE(c.flag("TXFE dual link mode"));
  EXPECT_EQ(c.text("bit repeat"), "");
  EXPECT_EQ(c.text(""), "");
  EXPECT_EQ(c.flag("Dual Link"), dualLink);
}

/// The rules that tie a dual-link row to its twin.
void expectTwinRules(const RxModeRow& row, std::size_t position, const RxModeRow* twin) {
  // The twin is the single-link row with the same RxMode. Without one, the rest of this function
  // is skipped.
  ASSERT_NE(twin, nullptr) << "no single-link row of this RxMode";
  const Cells c(row);
  // Every single-link column except "Dual Link" must read the same in the dual-link row, so the
  // dual row repeats its twin and only adds link columns.
  for (const auto& column : rxSingleLinkColumns()) {
    if (column.name == "Dual Link") continue;
    EXPECT_EQ(findCell(row, column.name), findCell(*twin, column.name)) << column.name;
  }
  const std::int64_t rxMode = c.whole("RxMode");
  EXPECT_EQ(c.whole("Link0_RxMode"), rxMode);
  EXPECT_EQ(c.whole("Link1_RxMode"), rxMode);
  EXPECT_EQ(c.whole("Link1_LaneRate"), c.whole("Link0_LaneRate"));
  // Dual-link rows exist only for definitions within 4 lanes and 8 converters, the limit that
  // DefinitionsWithinTwoLinksAllHaveDualLinkRows counts.
  EXPECT_LE(c.whole("L"), 4);
  EXPECT_LE(c.whole("M"), 8);
  if (const Departure* departure = departureAt(position)) {
    EXPECT_EQ(rxMode, departure->rxMode);
    EXPECT_EQ(c.whole("OriginalRxMode"), departure->originalRxMode);
    EXPECT_EQ(c.whole("Link0_LaneRate"), departure->linkLaneRate);
    EXPECT_EQ(c.whole("LaneRate"), departure->laneRate);
    // A listed departure must differ from the ordinary rule in at least one way.
    EXPECT_TRUE(departure->originalRxMode != rxMode ||
                departure->linkLaneRate != departure->laneRate);
  } else {
    // Ordinary rows keep OriginalRxMode equal to RxMode, and the link lane rate equal to LaneRate.
    EXPECT_EQ(c.whole("OriginalRxMode"), rxMode);
    EXPECT_EQ(c.whole("Link0_LaneRate"), c.whole("LaneRate"));
  }
}

// ---------------------------------------------------------------------------
// Tests

TEST(RxCatalogueRulesTest, EveryRowOfBothTablesKeepsTheRowRules) {
  const std::vector<RxModeRow> single = rxSingleLinkTable();
  const std::vector<RxModeRow> dual = rxDualLinkTable();
  // Fixed sizes. The counts in the tests below (997, 713, 967, and so on) are worked out from
  // these.
  ASSERT_EQ(single.size(), 1008u);
  ASSERT_EQ(dual.size(), 724u);

  // Points into single, which stays alive and unchanged for the rest of the test.
  std::map<std::int64_t, const RxModeRow*> singleByRxMode;
  for (std::size_t i = 0; i < single.size(); ++i) {
    SCOPED_TRACE("single-link position " + std::to_string(i));
    // An ASSERT failing inside expectRowRules ends only that row's checks; the loop goes on to the
    // next position.
    expectRowRules(single[i], false);
    const std::int64_t rxMode = Cells(single[i]).whole("RxMode");
    EXPECT_GE(rxMode, 0);
    EXPECT_LE(rxMode, 2071);
    if (i > 0) {
      // Strictly rising RxModes rule out duplicates, so each map entry belongs to exactly one row.
      EXPECT_LT(Cells(single[i - 1]).whole("RxMode"), rxMode);
    }
    singleByRxMode[rxMode] = &single[i];
  }
  for (std::size_t i = 0; i < dual.size(); ++i) {
    SCOPED_TRACE("dual-link position " + std::to_string(i));
    expectRowRules(dual[i], true);
    const Cells c(dual[i]);
    const auto twin = singleByRxMode.find(c.whole("RxMode"));
    // A missing twin is passed as null, which expectTwinRules reports as a failure.
    expectTwinRules(dual[i], i, twin == singleByRxMode.end() ? nullptr : twin->second);
    EXPECT_GE(c.whole("OriginalRxMode"), 0);
    EXPECT_LE(c.whole("OriginalRxMode"), 2071);
    EXPECT_GE(c.whole("DualLinkMode"), 0);
    EXPECT_LE(c.whole("DualLinkMode"), 1299);
    if (i > 0) {
      const Cells previous(dual[i - 1]);
      // In the dual-link table, OriginalRxMode and DualLinkMode rise strictly, not RxMode. The
      // departures carry RxModes such as 14 and 338 at positions above 450.
      EXPECT_LT(previous.whole("OriginalRxMode"), c.whole("OriginalRxMode"));
      EXPECT_LT(previous.whole("DualLinkMode"), c.whole("DualLinkMode"));
    }
  }
}

TEST(RxCatalogueRulesTest, EachDefinitionHasItsNumberOfSingleLinkRows) {
  std::map<std::string, int> rows;
  for (const RxModeRow& row : rxSingleLinkTable()) ++rows[tagOf(Cells(row))];
  // Checking the key count first means every tag in the table is listed. Looking up a listed tag
  // that has no rows then reads 0 and fails its count.
  EXPECT_EQ(rows.size(), std::size(kDefinitions));
  for (const DefinitionFacts& definition : kDefinitions)
    EXPECT_EQ(rows[std::string(definition.tag)], definition.rows) << definition.tag;
}

TEST(RxCatalogueRulesTest, DefinitionsWithinTwoLinksAllHaveDualLinkRows) {
  std::set<std::string> fitting, withDualLinkRows;
  for (const RxModeRow& row : rxSingleLinkTable()) {
    const Cells c(row);
    // Tags whose single-link rows fit two links. The dual-link table must cover exactly these 68
    // tags, no more and no fewer.
    if (c.whole("L") <= 4 && c.whole("M") <= 8) fitting.insert(tagOf(c));
  }
  for (const RxModeRow& row : rxDualLinkTable()) withDualLinkRows.insert(tagOf(Cells(row)));
  EXPECT_EQ(fitting.size(), 68u);
  EXPECT_EQ(withDualLinkRows, fitting);
}

TEST(RxCatalogueRulesTest, JtxLatDependsOnJesdModeAndAsyncAlone) {
  struct Case {
    std::vector<RxModeRow> rows;
    int wholeZeroRows;
  };
  // Shared by both tables, so a (JESDMode, Async) pair must carry one JTX_Lat figure across
  // single-link and dual-link rows. The first figure seen is kept.
  std::map<std::pair<std::int64_t, std::string>, CellValue> figures;
  std::map<std::pair<std::int64_t, std::string>, std::string> owners;
  // Each Case copies a whole table into the initializer list.
  for (const Case& table : {Case{rxSingleLinkTable(), 5}, Case{rxDualLinkTable(), 5}}) {
    int wholeZeroRows = 0;
    for (const RxModeRow& row : table.rows) {
      const Cells c(row);
      const CellValue figure = *findCell(row, "JTX_Lat");
      const auto key = std::make_pair(c.whole("JESDMode"), std::string(c.text("Async")));
      const auto [known, added] = figures.emplace(key, figure);
      if (!added) {
        EXPECT_EQ(known->second, figure) << tagOf(c) << " against " << owners[key];
      }
      // emplace keeps the first tag seen for a key, so a failure names the row that set the
      // figure.
      owners.emplace(key, tagOf(c));
      // The whole-number 0 appears in five rows of each table, each with Async "True", and only in
      // B5.0, C14.0 and C14.1.
      if (figure == CellValue{std::int64_t{0}}) {
        ++wholeZeroRows;
        EXPECT_EQ(c.text("Async"), "True");
        const std::string tag = tagOf(c);
        EXPECT_TRUE(tag == "B5.0" || tag == "C14.0" || tag == "C14.1") << tag;
      }
    }
    EXPECT_EQ(wholeZeroRows, table.wholeZeroRows);
  }
}

TEST(RxCatalogueRulesTest, FewRowsHoldTheirOwnMaxRateOrLaneRate) {
  std::set<std::int64_t> ownMaxRate, ownLaneRate;
  int ruleMaxRateRows = 0;
  for (const RxModeRow& row : rxSingleLinkTable()) {
    const Cells c(row);
    const bool jesd204b = c.text("JESD 204 Mode") == "JESD204B";
    const Fraction least = ruleMaxRate(c, jesd204b);
    // Recomputed without the lists: 967 rows keep the bound and 41 do not, which together make the
    // 1008 rows. The sets of RxModes found must then equal the lists exactly.
    if (least.denominator == 1 && least.numerator == c.whole("MaxRate"))
      ++ruleMaxRateRows;
    else
      ownMaxRate.insert(c.whole("RxMode"));
    // ruleLaneRate also runs its own floor checks on every row here.
    if (ruleLaneRate(c, jesd204b) != c.whole("LaneRate")) ownLaneRate.insert(c.whole("RxMode"));
  }
  EXPECT_EQ(ruleMaxRateRows, 967);
  EXPECT_EQ(ownMaxRate.size(), 41u);
  EXPECT_EQ(ownLaneRate.size(), 23u);
  std::set<std::int64_t> listedMaxRate, listedLaneRate;
  for (const auto& [rxMode, value] : ownMaxRates()) listedMaxRate.insert(rxMode);
  for (const auto& [rxMode, value] : ownLaneRates()) listedLaneRate.insert(rxMode);
  EXPECT_EQ(ownMaxRate, listedMaxRate);
  EXPECT_EQ(ownLaneRate, listedLaneRate);
}

TEST(RxCatalogueRulesTest, AllRowsButThoseOfC20_1FindTheirModeNumber) {
  std::set<std::int64_t> withoutNumber;
  // Eleven RxModes find no number, 1498 through 1507 and 1248, in both tables. That gives 1008 -
  // 11 = 997 and 724 - 11 = 713.
  for (std::int64_t rxMode = 1498; rxMode <= 1507; ++rxMode) withoutNumber.insert(rxMode);
  withoutNumber.insert(1248);
  struct Case {
    std::vector<RxModeRow> rows;
    std::size_t found;
  };
  for (const Case& table : {Case{rxSingleLinkTable(), 997}, Case{rxDualLinkTable(), 713}}) {
    std::size_t found = 0;
    std::set<std::int64_t> missing;
    for (const RxModeRow& row : table.rows) {
      const Cells c(row);
      if (lookUpModeNumber(c.text("JESD 204 Mode") == "JESD204B", c))
        ++found;
      else
        missing.insert(c.whole("RxMode"));
    }
    EXPECT_EQ(found, table.found);
    EXPECT_EQ(missing, withoutNumber);
  }

  // Every mode number of the form w.a0 names some row; none of w.a1 does.
  for (const bool jesd204b : {true, false}) {
    std::set<std::string> found;
    // Gathers the numbers found in both tables for one flavour. The initializer list copies each
    // table.
    for (const auto& rows : {rxSingleLinkTable(), rxDualLinkTable()})
      for (const RxModeRow& row : rows) {
        const Cells c(row);
        if (c.text("JESD 204 Mode") != (jesd204b ? "JESD204B" : "JESD204C")) continue;
        if (const auto number = lookUpModeNumber(jesd204b, c)) found.insert(*number);
      }
    for (const ModeNumberBase& base : kModeNumberBases) {
      const std::string_view codes = jesd204b ? base.codes204B : base.codes204C;
      for (std::size_t i = 0; i + 1 < codes.size(); i += 3) {
        const std::string number =
            std::to_string(base.number) + "." + std::string(codes.substr(i, 2));
        // Rows always carry the base M, so only codes whose second digit is 0 can be found, and
        // each of those must be. For example, "3.10" must appear while "3.01" must not.
        EXPECT_EQ(found.contains(number), codes[i + 1] == '0')
            << (jesd204b ? "B " : "C ") << number;
      }
    }
  }
}

TEST(RxCatalogueRulesTest, DecimationPairsAreThoseOfTheDdcLatTable) {
  std::set<std::pair<std::int64_t, std::int64_t>> listed, single, dual;
  for (const auto& [pair, figure] : ddcLatencies()) listed.insert(pair);
  for (const RxModeRow& row : rxSingleLinkTable())
    single.insert({Cells(row).whole("CoarseDec"), Cells(row).whole("FineDec")});
  for (const RxModeRow& row : rxDualLinkTable())
    dual.insert({Cells(row).whole("CoarseDec"), Cells(row).whole("FineDec")});
  // The 32 pairs of ddcLatencies. Single-link rows use all of them, and dual-link rows use all but
  // CoarseDec 2 with FineDec 16.
  EXPECT_EQ(listed.size(), 32u);
  EXPECT_EQ(single, listed);
  listed.erase({2, 16});
  EXPECT_EQ(dual, listed);
}

}  // namespace
}  // namespace quillon
