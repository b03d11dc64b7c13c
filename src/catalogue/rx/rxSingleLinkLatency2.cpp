// The single-link table of the Rx catalogue: the Rx mode definitions, the
// listing of the single-link rows and the values some rows hold of their own,
// with the rules that expand them into rows.
//
// The data is kept as its listing reads, so that every line can be checked by
// eye: the mode definitions one table row each, the listing one bullet line per
// string. The lines are read and expanded while the program compiles into a
// table of recipes, so a malformed line stops the build; each call of the
// builder turns the recipes into new rows.
//
// The rules of a row (c is the encoding factor: 5/4 for JESD204B, 33/32 for
// JESD204C):
//  1. TotDec = Total Decimation = T Dec = CoarseDec x FineDec; C Dec is
//     CoarseDec and F Dec is FineDec.
//  2. JESD 204 Mode "JESD204B" goes with JESDFramer "B", "JESD204C" with "C".
//  3. The definition (flavour, JESDMode, SSelect) fixes L, M, F, S, K, E, NP.
//  4. PRD = JESDMode, but 9999 where JESDMode is 0.
//  5. LaneRate = floor(MaxRate x c x NP x M / (L x TotDec)) Mbps, unless the
//     row has its own LaneRate.
//  6. MaxRate is the least of 6000, the rate at which rule 5 reaches the
//     flavour's lane-rate ceiling (15000 for JESD204B, 24750 for JESD204C) and,
//     where FineDec is above 1, 1500 x CoarseDec; unless the row has its own.
//  7. MaxDataRate = floor(MaxRate / TotDec).
//  8. DDC_Lat by (CoarseDec, FineDec); the whole number 0 for (1, 1).
//  9. JTX_Lat by the definition and Async.
// 10. Total_Lat: the whole number 0 where TotDec is 1, else the printed form
//     of the real sum JTX_Lat + DDC_Lat (the whole number 0 counting as 0).
// 11. C2R 0, DV Verified "True", TXFE dual link mode false, bit repeat and the
//     empty-named column "", Dual Link false.
//
// Rules 5 to 7 are exact: rationals in whole numbers, one division at the end.
#include "catalogue/rx/rxSingleLinkLatency2.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "catalogue/listingReader.h"

namespace quillon {
namespace {

using listing::require;

// ---------------------------------------------------------------------------
// Data

/// One Rx mode definition: its tag (flavour letter, JESDMode, a point,
/// SSelect), the link parameters it fixes, and the JTX_Lat of its rows whose
/// Async is "False" and of those whose Async is "True". A JTX_Lat of "0" is
/// the whole number 0, "-" means that no row has that Async.
struct Definition {
  std::string_view tag;
  std::int64_t L, M, F, S, K, E, NP;
  std::string_view jtxLatAsyncFalse;
  std::string_view jtxLatAsyncTrue;
};

// B before C, each flavour by JESDMode and then SSelect.
constexpr Definition kDefinitions[] = {
    // tag, L, M, F, S, K, E, NP, JTX_Lat for Async "False", for Async "True"
    {"B2.0", 1, 4, 8, 1, 32, 0, 16, "89.0", "106.0"},
    {"B2.1", 1, 4, 16, 2, 32, 0, 16, "89.0", "-"},
    {"B3.0", 1, 2, 4, 1, 32, 0, 16, "89.0", "-"},
    {"B3.1", 1, 2, 8, 2, 32, 0, 16, "89.0", "106.8333333"},
    {"B4.0", 2, 8, 8, 1, 32, 0, 16, "89.0", "-"},
    {"B4.1", 2, 8, 16, 2, 32, 0, 16, "89.0", "-"},
    {"B5.0", 2, 8, 6, 1, 32, 0, 12, "67.0", "0"},
    {"B5.1", 2, 8, 12, 2, 32, 0, 12, "67.0", "-"},
    {"B6.0", 2, 4, 4, 1, 32, 0, 16, "45.0", "106.8333333"},
    {"B6.1", 2, 4, 8, 2, 32, 0, 16, "45.0", "106.8333333"},
    {"B7.0", 2, 2, 2, 1, 32, 0, 16, "23.0", "27.36111111"},
    {"B7.1", 2, 2, 4, 2, 32, 0, 16, "23.0", "27.36111111"},
    {"B9.0", 3, 6, 4, 1, 32, 0, 16, "45.0", "106.8333333"},
    {"B9.1", 3, 6, 8, 2, 32, 0, 16, "45.0", "106.8333333"},
    {"B10.0", 4, 8, 4, 1, 32, 0, 16, "45.0", "106.1666667"},
    {"B10.1", 4, 8, 8, 2, 32, 0, 16, "45.0", "106.1666667"},
    {"B11.0", 4, 4, 2, 1, 32, 0, 16, "23.0", "27.33333333"},
    {"B11.1", 4, 4, 4, 2, 32, 0, 16, "23.0", "27.33333333"},
    {"B12.0", 4, 16, 8, 1, 32, 0, 16, "73.0", "-"},
    {"B12.1", 4, 16, 16, 2, 32, 0, 16, "73.0", "-"},
    {"B13.0", 4, 2, 1, 1, 32, 0, 16, "13.0", "-"},
    {"B13.1", 4, 2, 2, 2, 32, 0, 16, "13.0", "-"},
    {"B15.0", 6, 12, 4, 1, 32, 0, 16, "37.0", "82.5"},
    {"B15.1", 6, 12, 8, 2, 32, 0, 16, "37.0", "82.5"},
    {"B16.0", 8, 8, 2, 1, 32, 0, 16, "23.0", "27.05555556"},
    {"B16.1", 8, 8, 4, 2, 32, 0, 16, "23.0", "27.05555556"},
    {"B17.0", 8, 16, 4, 1, 32, 0, 16, "37.0", "82.33333333"},
    {"B17.1", 8, 16, 8, 2, 32, 0, 16, "37.0", "82.33333333"},
    {"B18.0", 8, 4, 1, 1, 32, 0, 16, "13.0", "-"},
    {"B18.1", 8, 4, 2, 2, 32, 0, 16, "13.0", "-"},
    {"B19.0", 8, 2, 1, 2, 32, 0, 16, "6.5", "-"},
    {"B19.1", 8, 2, 2, 4, 32, 0, 16, "6.5", "-"},
    {"B30.0", 2, 8, 12, 1, 32, 0, 24, "133.0", "314.8333333"},
    {"B30.1", 2, 8, 24, 2, 32, 0, 24, "133.0", "314.8333333"},
    {"B31.0", 4, 8, 6, 1, 32, 0, 24, "67.0", "-"},
    {"B31.1", 4, 8, 12, 2, 32, 0, 24, "67.0", "80.71875"},
    {"C0.0", 1, 8, 16, 1, 32, 2, 16, "177.0", "-"},
    {"C1.0", 1, 8, 12, 1, 64, 3, 12, "133.0", "-"},
    {"C2.0", 1, 4, 8, 1, 32, 1, 16, "89.0", "106.0"},
    {"C2.1", 1, 4, 16, 2, 16, 1, 16, "89.0", "-"},
    {"C3.0", 1, 2, 4, 1, 64, 1, 16, "89.0", "-"},
    {"C3.1", 1, 2, 8, 2, 32, 1, 16, "89.0", "-"},
    {"C4.0", 2, 8, 8, 1, 32, 1, 16, "89.0", "-"},
    {"C4.1", 2, 8, 16, 2, 16, 1, 16, "89.0", "106.8333333"},
    {"C5.0", 2, 8, 6, 1, 128, 3, 12, "67.0", "-"},
    {"C5.1", 2, 8, 12, 2, 64, 3, 12, "67.0", "-"},
    {"C6.0", 2, 4, 4, 1, 64, 1, 16, "45.0", "-"},
    {"C6.1", 2, 4, 8, 2, 32, 1, 16, "45.0", "-"},
    {"C7.0", 2, 2, 2, 1, 128, 1, 16, "23.0", "-"},
    {"C7.1", 2, 2, 4, 2, 64, 1, 16, "23.0", "-"},
    {"C8.0", 3, 12, 8, 1, 32, 1, 16, "73.0", "82.83333333"},
    {"C8.1", 3, 12, 16, 2, 16, 1, 16, "73.0", "82.83333333"},
    {"C9.0", 3, 6, 4, 1, 64, 1, 16, "45.0", "-"},
    {"C9.1", 3, 6, 8, 2, 32, 1, 16, "45.0", "-"},
    {"C10.0", 4, 8, 4, 1, 64, 1, 16, "45.0", "-"},
    {"C10.1", 4, 8, 8, 2, 32, 1, 16, "45.0", "-"},
    {"C11.0", 4, 4, 2, 1, 128, 1, 16, "23.0", "-"},
    {"C11.1", 4, 4, 4, 2, 64, 1, 16, "23.0", "-"},
    {"C11.2", 4, 4, 8, 4, 32, 1, 16, "23.0", "-"},
    {"C12.0", 4, 16, 8, 1, 32, 1, 16, "73.0", "82.83333333"},
    {"C12.1", 4, 16, 16, 2, 16, 1, 16, "73.0", "82.83333333"},
    {"C13.0", 4, 2, 1, 1, 256, 1, 16, "13.0", "-"},
    {"C13.1", 4, 2, 2, 2, 128, 1, 16, "13.0", "-"},
    {"C13.2", 4, 2, 4, 4, 64, 1, 16, "13.0", "-"},
    {"C13.3", 4, 2, 8, 8, 32, 1, 16, "13.0", "-"},
    {"C14.0", 4, 2, 3, 4, 256, 3, 12, "10.15625", "0"},
    {"C14.1", 4, 2, 6, 8, 128, 3, 12, "10.15625", "0"},
    {"C15.0", 6, 12, 4, 1, 64, 1, 16, "37.0", "-"},
    {"C15.1", 6, 12, 8, 2, 32, 1, 16, "37.0", "-"},
    {"C16.0", 8, 8, 2, 1, 128, 1, 16, "23.0", "-"},
    {"C16.1", 8, 8, 4, 2, 64, 1, 16, "23.0", "-"},
    {"C17.0", 8, 16, 4, 1, 64, 1, 16, "37.0", "-"},
    {"C17.1", 8, 16, 8, 2, 32, 1, 16, "37.0", "-"},
    {"C18.0", 8, 4, 1, 1, 256, 1, 16, "13.0", "-"},
    {"C18.1", 8, 4, 2, 2, 128, 1, 16, "13.0", "-"},
    {"C19.0", 8, 2, 1, 2, 256, 1, 16, "6.5", "-"},
    {"C19.1", 8, 2, 2, 4, 128, 1, 16, "6.5", "-"},
    {"C20.0", 1, 4, 6, 1, 128, 3, 12, "67.0", "-"},
    {"C20.1", 1, 4, 12, 2, 64, 3, 12, "67.0", "-"},
    {"C21.0", 1, 2, 3, 1, 256, 3, 12, "34.0", "41.0625"},
    {"C21.1", 1, 2, 6, 2, 128, 3, 12, "34.0", "41.0625"},
    {"C22.0", 2, 4, 3, 1, 256, 3, 12, "34.0", "41.8125"},
    {"C22.1", 2, 4, 6, 2, 128, 3, 12, "34.0", "41.8125"},
    {"C23.0", 2, 2, 3, 2, 256, 3, 12, "17.5", "22.03125"},
    {"C23.1", 2, 2, 6, 4, 128, 3, 12, "17.5", "22.03125"},
    {"C24.0", 4, 8, 3, 1, 256, 3, 12, "34.0", "41.25"},
    {"C24.1", 4, 8, 6, 2, 128, 3, 12, "34.0", "41.25"},
    {"C25.0", 4, 4, 3, 2, 256, 3, 12, "17.5", "23.4375"},
    {"C25.1", 4, 4, 6, 4, 128, 3, 12, "17.5", "23.4375"},
    {"C26.0", 8, 8, 3, 2, 256, 3, 12, "17.5", "22.21875"},
    {"C26.1", 8, 8, 6, 4, 128, 3, 12, "17.5", "22.21875"},
    {"C27.0", 8, 4, 3, 4, 256, 3, 12, "-", "12.845"},
    {"C27.1", 8, 4, 6, 8, 128, 3, 12, "-", "12.845"},
    {"C28.0", 8, 2, 3, 8, 256, 3, 12, "-", "8.788"},
    {"C29.0", 1, 8, 24, 1, 32, 3, 24, "265.0", "314.8125"},
    {"C30.0", 2, 8, 12, 1, 64, 3, 24, "133.0", "314.8333333"},
    {"C30.1", 2, 8, 24, 2, 32, 3, 24, "133.0", "-"},
    {"C31.0", 4, 8, 6, 1, 128, 3, 24, "67.0", "80.71875"},
    {"C31.1", 4, 8, 12, 2, 64, 3, 24, "67.0", "-"},
    {"C32.0", 8, 8, 3, 1, 256, 3, 24, "34.0", "41.0625"},
    {"C32.1", 8, 8, 6, 2, 128, 3, 24, "34.0", "41.0625"},
};

/// The fine decimations that head the columns of kDdcLat.
constexpr std::array<std::int64_t, 9> kDdcLatFineDecs = {1, 2, 3, 4, 6, 8, 12, 16, 24};

/// One row of the DDC_Lat table: the figures of one CoarseDec by FineDec. "0"
/// is the whole number 0, "-" a pair that no row has.
struct DdcLatRow {
  std::int64_t coarseDec;
  std::array<std::string_view, 9> byFineDec;
};

constexpr DdcLatRow kDdcLat[] = {
    {1, {"0", "-", "-", "-", "-", "-", "-", "-", "-"}},
    {2, {"225.0", "203.0", "319.0", "424.0", "652.0", "761.0", "1518.0", "2558.0", "2666.0"}},
    {3, {"292.0", "302.0", "490.0", "590.0", "925.0", "1252.0", "-", "2247.0", "-"}},
    {4, {"446.0", "455.0", "615.0", "783.0", "1285.0", "1568.0", "2457.0", "2876.0", "5143.0"}},
    {6, {"536.0", "634.0", "966.0", "1212.0", "-", "2373.0", "-", "5118.0", "-"}},
};

// The single-link rows in table order. A line holds one run of consecutive
// rows of one definition, or two runs that share the line's tokens: the tag,
// the RxMode of the run's first and last row, then one token per row.
// A token is CoarseDec x FineDec, with a trailing "a" where Async is "True";
// a row's RxMode is its predecessor's plus one unless the token opens with its
// own RxMode and a colon (236:3x2).
constexpr std::string_view kListing[] = {
    // Positions 0-263: 264 rows, RxMode 0-274.
    "C0.0 0-5: 2x8 4x4 3x8 4x6 6x4 4x8",
    "C1.0 6-13: 2x6 3x4 4x3 6x2 3x6 6x3 4x6 6x4",
    "C2.0 14-22, C2.1 23-31: 2x4 4x2 3x4 4x3 6x2 4x4 4x6 6x4 4x8",
    "C3.0 32-40, C3.1 41-49: 2x2 4x1 3x2 6x1 4x2 4x3 6x2 4x4 6x3",
    "C4.0 50-58, C4.1 59-67: 2x4 4x2 3x4 4x3 6x2 4x4 4x6 6x4 4x8",
    "C5.0 68-76, C5.1 77-85: 2x3 3x2 6x1 3x3 4x3 6x2 6x3 4x6 6x4",
    "C6.0 86-94, C6.1 95-103: 2x2 4x1 3x2 6x1 4x2 4x3 6x2 4x4 6x3",
    "C7.0 104-108, C7.1 109-113: 1x1 2x1 3x1 4x1 6x1",
    "C8.0 114-122, C8.1 123-131: 2x4 4x2 3x4 4x3 6x2 4x4 4x6 6x4 4x8",
    "C9.0 132-140, C9.1 141-149: 2x2 4x1 3x2 6x1 4x2 4x3 6x2 4x4 6x3",
    "C10.0 150-158, C10.1 159-167: 2x2 4x1 3x2 6x1 4x2 4x3 6x2 4x4 6x3",
    "C11.0 168-172, C11.1 173-177: 1x1 2x1 3x1 4x1 6x1",
    "C12.0 178-186, C12.1 187-195: 2x4 4x2 3x4 4x3 6x2 4x4 4x6 6x4 4x8",
    "C13.0 196-200, C13.1 201-205: 1x1 2x1 3x1 4x1 6x1",
    "C15.0 206-214, C15.1 215-223: 2x2 4x1 3x2 6x1 4x2 4x3 6x2 4x4 6x3",
    "C16.0 224-228, C16.1 229-233: 1x1 2x1 3x1 4x1 6x1",
    "C17.0 234-242: 2x2 236:3x2 238:4x2 4x3 6x2 4x4 6x3",
    "C17.1 243-251: 2x2 245:3x2 247:4x2 4x3 6x2 4x4 6x3",
    "C18.0 252-256, C18.1 257-261: 1x1 2x1 3x1 4x1 6x1",
    "C19.0 262-263, C19.1 264-265: 1x1 2x1",
    "C4.0 270: 2x8",
    "C0.0 274: 2x16",
    // Positions 264-482: 219 rows, RxMode 294-516.
    "B3.0 294-300: 3x4 4x3 6x2 4x4 4x6 6x4 4x8",
    "B3.1 301-309: 2x4 4x2 3x4 4x3 6x2 4x4 4x6 6x4 4x8",
    "B4.0 310-315, B4.1 316-321: 2x8 4x4 3x8 4x6 6x4 4x8",
    "B5.0 322-329, B5.1 330-337: 2x6 3x4 4x3 6x2 3x6 6x3 4x6 6x4",
    "B6.0 338-346, B6.1 347-355: 2x4 4x2 3x4 4x3 6x2 4x4 4x6 6x4 4x8",
    "B7.0 356-364, B7.1 365-373: 2x2 4x1 3x2 6x1 4x2 4x3 6x2 4x4 6x3a",
    "B9.0 374-382, B9.1 383-391: 2x4 4x2 3x4 4x3 6x2 4x4 4x6 6x4 4x8",
    "B10.0 392-400, B10.1 401-409: 2x4 4x2 3x4 4x3 6x2 4x4 4x6 6x4 4x8",
    "B11.0 410-418, B11.1 419-427: 2x2 4x1 3x2 6x1 4x2 4x3 6x2 4x4 6x3a",
    "B13.0 428-432, B13.1 433-437: 1x1 2x1 3x1 4x1 6x1",
    "B15.0 438-446, B15.1 447-455: 2x4 4x2 3x4 4x3 6x2 4x4 4x6 6x4 4x8",
    "B16.0 456-464, B16.1 465-473: 2x2 4x1 3x2 6x1 4x2 4x3 6x2 4x4 6x3a",
    "B17.0 474-482, B17.1 483-491: 2x4 4x2 3x4 4x3 6x2 4x4 4x6 6x4 4x8",
    "B18.0 492-496, B18.1 497-501: 1x1 2x1 3x1 4x1 6x1",
    "B19.0 502-506, B19.1 507-511: 1x1 2x1 3x1 4x1 6x1",
    "B4.0 516: 2x16",
    // Positions 483-607: 125 rows, RxMode 605-729.
    "C0.0 605-609: 4x12 6x8 4x16 4x24 6x16",
    "C1.0 610-613: 4x12 6x8 4x24 6x16",
    "C2.0 614-615, C2.1 616-617: 4x12 6x8",
    "C3.0 618-620, C3.1 621-623: 4x6 6x4 4x8",
    "C4.0 624-625, C4.1 626-627: 4x12 6x8",
    "C5.0 628-629, C5.1 630-631: 4x12 6x8",
    "C6.0 632-634, C6.1 635-637: 4x6 6x4 4x8",
    "C8.0 638-639, C8.1 640-641: 4x12 6x8",
    "C9.0 642-644, C9.1 645-647: 4x6 6x4 4x8",
    "C10.0 648-650, C10.1 651-653: 4x6 6x4 4x8",
    "C12.0 654-655, C12.1 656-657: 4x12 6x8",
    "C15.0 658-660, C15.1 661-663: 4x6 6x4 4x8",
    "C17.0 664-666, C17.1 667-669: 4x6 6x4 4x8",
    "B3.0 670-671, B3.1 672-673: 4x12 6x8",
    "B4.0 674-678, B4.1 679-683: 4x12 6x8 4x16 4x24 6x16",
    "B5.0 684-687, B5.1 688-691: 4x12 6x8 4x24 6x16",
    "B6.0 692-693, B6.1 694-695: 4x12 6x8",
    "B7.0 696-698, B7.1 699-701: 4x6 6x4 4x8",
    "B9.0 702-703, B9.1 704-705: 4x12 6x8",
    "B10.0 706-707, B10.1 708-709: 4x12 6x8",
    "B11.0 710-712, B11.1 713-715: 4x6 6x4 4x8",
    "B15.0 716-717, B15.1 718-719: 4x12 6x8",
    "B16.0 720-722, B16.1 723-725: 4x6 6x4 4x8",
    "B17.0 726-727, B17.1 728-729: 4x12 6x8",
    // Positions 608-683: 76 rows, RxMode 1173-1446.
    "C6.0 1173: 2x3",
    "C2.0 1177: 2x6",
    "C9.0 1179: 2x4",
    "C11.0 1181: 2x3",
    "C16.0 1182: 2x3",
    "C10.0 1183: 2x3",
    "C17.0 1184: 2x3",
    "B11.0 1204: 2x3",
    "B3.0 1206: 2x4",
    "B6.0 1210: 2x6",
    "C14.0 1233-1234, C14.1 1235-1236: 1x1a 2x1a",
    "C14.0 1239, C14.1 1240: 3x1",
    "C14.0 1241, C14.1 1242: 3x2",
    "C29.0 1243: 4x8a",
    "C11.2 1244: 1x1",
    "C13.2 1245, C13.3 1246: 2x1",
    "C20.0 1247, C20.1 1248: 2x3",
    "C21.0 1249: 2x1a",
    "C21.1 1250: 3x1",
    "C22.0 1251: 2x1a",
    "C22.1 1252: 3x1",
    "C23.0 1253: 1x1a",
    "C23.1 1254: 3x1",
    "C24.0 1255: 2x1a",
    "C24.1 1256: 3x1",
    "C25.0 1257: 1x1a",
    "C25.1 1258: 3x1",
    "C26.0 1259: 1x1a",
    "C26.1 1260: 3x1",
    "C27.0 1261: 1x1a",
    "C27.1 1262: 2x1a",
    "C28.0 1263: 1x1a",
    "C29.0 1264: 4x3",
    "C30.0 1265: 4x3",
    "C30.1 1266: 6x3",
    "C31.0 1267, C31.1 1268: 2x3",
    "C32.0 1269: 2x1a",
    "C32.1 1270: 3x1",
    "B2.0 1271: 4x4",
    "B2.1 1272: 3x8",
    "B12.0 1273: 4x4",
    "B12.1 1274: 3x8",
    "B30.0 1275: 4x3",
    "B30.1 1276: 6x3a",
    "B31.0 1277: 4x3",
    "B31.1 1278: 6x3a",
    "C20.0 1322: 6x1",
    "C11.2 1326: 2x1",
    "C25.1 1328: 2x1a",
    "B2.0 1332: 3x4a",
    "C2.0 1338: 3x2a",
    "C4.0 1369: 2x6",
    "B4.0 1370: 2x12",
    "C0.0 1372: 2x12",
    "B10.0 1374: 2x6",
    "C31.0 1405: 4x2a",
    "C32.0 1406-1407: 3x1 4x1a",
    "C9.0 1410: 2x3",
    "B16.0 1415: 2x3",
    "B12.0 1426: 2x8",
    "C25.0 1428: 2x1a",
    "B7.0 1431: 2x3",
    "C3.0 1434: 2x3",
    "B11.0 1439: 2x6",
    "C6.0 1443: 2x6",
    "C11.0 1445-1446: 3x2 3x4",
    // Positions 684-833: 150 rows, RxMode 1472-1652.
    "C11.2 1472-1475: 3x1 4x1 6x1 4x2",
    "C13.2 1476-1480: 1x1 1478:3x1 4x1 6x1",
    "C13.3 1481-1485: 1x1 1483:3x1 4x1 6x1",
    "C20.0 1487-1496: 3x2 1489:3x3 4x3 6x2 6x3 4x6 6x4 4x12 6x8",
    "C20.1 1498-1507: 3x2 6x1 3x3 4x3 6x2 6x3 4x6 6x4 4x12 6x8",
    "C21.0 1509-1513: 3x1 4x1a 6x1 4x3 6x2",
    "C21.1 1514-1519: 2x1a 1516:4x1a 6x1 4x3 6x2",
    "C22.0 1521-1525: 3x1 4x1a 6x1 4x3 6x2",
    "C22.1 1526-1531: 2x1a 1528:4x1a 6x1 4x3 6x2",
    "C23.0 1533-1536: 2x1a 3x1 4x1a 6x1",
    "C23.1 1537-1541: 1x1a 2x1a 1540:4x1a 6x1",
    "C24.0 1543-1547: 3x1 4x1a 6x1 4x3 6x2",
    "C24.1 1548-1553: 2x1a 1550:4x1a 6x1 4x3 6x2",
    "C25.0 1556-1558: 3x1 4x1a 6x1",
    "C25.1 1559-1563: 1x1a 1562:4x1a 6x1",
    "C26.0 1565-1568: 2x1a 3x1 4x1a 6x1",
    "C26.1 1569-1573: 1x1a 2x1a 1572:4x1a 6x1",
    "C27.0 1575: 2x1a",
    "C27.1 1576: 1x1a",
    "C28.0 1579: 2x1a",
    "C29.0 1581-1594: 2x6 3x4 1584:6x2 3x6a 6x3a 2x12 3x8 4x6 6x4 4x12 6x8 4x24 6x16",
    "C30.0 1595-1606: 2x6 3x4 1598:6x2 3x6 6x3 4x6 6x4 4x12 6x8 4x24 6x16",
    "C30.1 1607-1618: 2x6 3x4 4x3 6x2 3x6 6x3 4x6 6x4 4x12 6x8 4x24 6x16",
    "C31.0 1620-1629: 3x2 6x1 3x3 4x3 6x2 6x3 4x6 6x4 4x12 6x8",
    "C31.1 1631-1640: 3x2 6x1 3x3 4x3 6x2 6x3 4x6 6x4 4x12 6x8",
    "C32.0 1644-1646: 6x1 4x3 6x2",
    "C32.1 1647-1652: 2x1a 1649:4x1a 6x1 4x3 6x2",
    // Positions 834-848: 15 rows, RxMode 1736-1754.
    "C4.1 1736-1738: 2x3a 3x2a 6x1a",
    "C8.0 1739-1741, C8.1 1742-1744: 2x3a 3x2a 6x1a",
    "C12.0 1745-1746: 2x3a 3x2a",
    "C12.1 1748-1749: 2x3a 3x2a",
    "C21.0 1753, C21.1 1754: 4x2a",
    // Positions 849-936: 88 rows, RxMode 1767-1864.
    "B2.0 1767-1777: 2x8 1769:3x8 4x6 6x4 4x8 4x12 6x8 4x16 4x24 6x16",
    "B2.1 1778-1788: 2x8 4x4 1781:4x6 6x4 4x8 4x12 6x8 4x16 4x24 6x16",
    "B12.0 1791-1799: 3x8 4x6 6x4 4x8 4x12 6x8 4x16 4x24 6x16",
    "B12.1 1800-1810: 2x8 4x4 1803:4x6 6x4 4x8 4x12 6x8 4x16 4x24 6x16",
    "B30.0 1812-1825: 2x6 3x4 4x3 6x2 3x6a 6x3a 2x12 3x8 4x6 6x4 4x12 6x8 4x24 6x16",
    "B30.1 1827-1840: 2x6 3x4 4x3 6x2 3x6a 1833:2x12 3x8 4x6 6x4 4x12 6x8 4x24 6x16",
    "B31.0 1841-1852: 2x6 3x4 1844:6x2 3x6 6x3 4x6 6x4 4x12 6x8 4x24 6x16",
    "B31.1 1853-1864: 2x6 3x4 4x3 6x2 3x6 1859:4x6 6x4 4x12 6x8 4x24 6x16",
    // Positions 937-967: 31 rows, RxMode 1921-1952.
    "B3.1 1921-1923: 2x3a 3x2a 6x1a",
    "B6.0 1924-1926, B6.1 1927-1929: 2x3a 3x2a 6x1a",
    "B9.0 1930-1932, B9.1 1933-1935: 2x3a 3x2a 6x1a",
    "B10.0 1936-1938, B10.1 1939-1941: 2x3a 3x2a 6x1a",
    "B15.0 1942-1944, B15.1 1945-1947: 2x3a 3x2a 6x1a",
    "B17.0 1948-1949: 2x3a 3x2a",
    "B17.1 1951-1952: 2x3a 3x2a",
    // Positions 968-1007: 40 rows, RxMode 1997-2071.
    "C29.0 1997-1998: 2x24 3x16",
    "B30.0 1999-2000, B30.1 2001-2002: 2x24 3x16",
    "C7.0 2003, C7.1 2004: 2x4",
    "C11.0 2005, C11.1 2006: 2x4",
    "C16.0 2007, C16.1 2008: 2x4",
    "B13.0 2009, B13.1 2010: 2x4",
    "B18.0 2011, B18.1 2012: 2x4",
    "C11.2 2026: 2x4",
    "C7.0 2028, C7.1 2029: 4x2",
    "C11.0 2030, C11.1 2031: 4x2",
    "C16.0 2032, C16.1 2033: 4x2",
    "B13.0 2034, B13.1 2035: 4x2",
    "B18.0 2036, B18.1 2037: 4x2",
    "C21.0 2053, C21.1 2054: 3x3",
    "C22.0 2055, C22.1 2056: 3x3",
    "C24.0 2057, C24.1 2058: 3x3",
    "C32.0 2059, C32.1 2060: 3x3",
    "B3.0 2061: 4x2",
    "C3.0 2062, C3.1 2063: 2x6",
    "C30.0 2069: 4x8a",
    "B5.0 2071: 4x4a",
};

/// Rows that hold a value of their own in place of the rule's: the value, then
/// the RxMode of every such row.
struct OwnValue {
  std::int64_t value;
  std::string_view rxModes;
};

constexpr OwnValue kOwnMaxRate[] = {
    {1500, "1277"},
    {2211, "1332, 1338"},
    {2250, "1278"},
    {2400, "75"},
    {2949,
     "1173, 1177, 1179, 1181, 1182, 1183, 1184, 1204, 1206, 1210, 1322, 1326, 1369, 1370, 1372, "
     "1374, 1406, 1410, 1415, 1426, 1431, 1434, 1439, 1443, 1445, 1446"},
    {3686, "1428"},
    {3932, "1328, 1405, 1407"},
    {4000, "1239, 1240, 1241, 1242, 2069"},
    {5500, "1263"},
};

constexpr OwnValue kOwnLaneRate[] = {
    {4055, "1446"},
    {8110, "1181, 1182, 1443, 1445"},
    {12165, "1179"},
    {14745, "1332"},
    {16220, "1173, 1177, 1183, 1184, 1369, 1372, 1410, 1434"},
    {22809, "1428"},
    {24330, "1322, 1326, 1328, 1338, 1405, 1406, 1407"},
};

// ---------------------------------------------------------------------------
// Reading the data

/// A latency cell as listed: a text, or the whole number 0.
struct Latency {
  bool isWholeZero = false;
  std::string_view text;
};

constexpr bool isDecimalText(std::string_view text) {
  listing::Reader reader(text);
  reader.number();
  reader.expect(".");
  reader.number();
  return reader.done();
}

/// A listed latency; nothing for "-".
constexpr std::optional<Latency> readLatency(std::string_view listed) {
  if (listed == "-") return std::nullopt;
  if (listed == "0") return Latency{true, {}};
  require(isDecimalText(listed), "a latency text with a point");
  return Latency{false, listed};
}

// Total_Lat is the printed form of a real sum. For every pair of figures that
// the listing holds, the exact decimal sum of the two texts is that printed
// form (the row rules test checks it row by row against the real sum), so it
// is worked out in decimals while the program compiles.

/// A latency text made from two others.
using TotalText = listing::MadeText<16>;

/// Decimal places of the sum, more than any latency text has.
constexpr int kSumPlaces = 9;

/// A listed latency in units of 10^-kSumPlaces.
constexpr std::int64_t scaled(const Latency& latency) {
  if (latency.isWholeZero) return 0;
  const std::string_view text = latency.text;
  const std::size_t point = text.find('.');
  std::int64_t value = 0;
  for (const char c : text.substr(0, point)) value = value * 10 + (c - '0');
  int places = 0;
  for (const char c : text.substr(point + 1)) {
    value = value * 10 + (c - '0');
    ++places;
  }
  require(places <= kSumPlaces, "a latency text of few decimals");
  for (; places < kSumPlaces; ++places) value *= 10;
  return value;
}

/// The sum as a real prints: no trailing zeros, but one decimal at least.
constexpr TotalText sumText(const Latency& a, const Latency& b) {
  std::int64_t unit = 1;
  for (int i = 0; i < kSumPlaces; ++i) unit *= 10;
  const std::int64_t sum = scaled(a) + scaled(b);
  std::int64_t fraction = sum % unit;
  TotalText text;
  text.appendDigits(sum / unit);
  text.append('.');
  do {
    unit /= 10;
    text.append(static_cast<char>('0' + fraction / unit));
    fraction %= unit;
  } while (fraction != 0);
  return text;
}

/// A definition's tag read: flavour, JESDMode and SSelect.
struct DefinitionKey {
  bool jesd204b = false;
  std::int64_t jesdMode = 0;
  std::int64_t sSelect = 0;

  friend constexpr bool operator==(const DefinitionKey&, const DefinitionKey&) = default;
};

constexpr DefinitionKey readTag(std::string_view tag) {
  listing::Reader reader(tag);
  DefinitionKey key;
  key.jesd204b = reader.skip("B");
  if (!key.jesd204b) reader.expect("C");
  key.jesdMode = reader.number();
  reader.expect(".");
  key.sSelect = reader.number();
  require(reader.done(), "a tag such as C6.0");
  return key;
}

/// What a definition's rows take from it beyond the link parameters, read
/// once so that expanding the listing stays cheap.
struct DefinitionFacts {
  DefinitionKey key;
  std::optional<Latency> jtxLatAsyncFalse;
  std::optional<Latency> jtxLatAsyncTrue;
};

constexpr auto kDefinitionFacts = [] {
  std::array<DefinitionFacts, std::size(kDefinitions)> facts{};
  for (std::size_t i = 0; i < facts.size(); ++i)
    facts[i] = {readTag(kDefinitions[i].tag), readLatency(kDefinitions[i].jtxLatAsyncFalse),
                readLatency(kDefinitions[i].jtxLatAsyncTrue)};
  return facts;
}();

constexpr std::size_t definitionIndex(std::string_view tag) {
  const DefinitionKey key = readTag(tag);
  for (std::size_t i = 0; i < kDefinitionFacts.size(); ++i)
    if (kDefinitionFacts[i].key == key) return i;
  require(false, "a tag of a listed definition");
  return 0;
}

constexpr bool definitionsKeepTheirRules() {
  for (std::size_t i = 0; i < std::size(kDefinitions); ++i) {
    const Definition& d = kDefinitions[i];
    const DefinitionKey& key = kDefinitionFacts[i].key;
    require(i == 0 || key != kDefinitionFacts[i - 1].key, "one table row per definition");
    std::int64_t leastS = 1;
    while (d.M * d.NP * leastS % (8 * d.L) != 0) leastS *= 2;
    require(d.S == leastS << key.sSelect, "S, the least whole-F S doubled SSelect times");
    require(d.F * 8 * d.L == d.M * d.NP * d.S, "F = M x NP x S / (8 x L)");
    if (key.jesd204b) {
      require(d.K == 32 && d.E == 0, "K 32 and E 0 in JESD204B");
    } else {
      const std::int64_t e = d.NP == 12 || d.NP == 24 ? 3 : key.jesdMode == 0 ? 2 : 1;
      require(d.E == e && d.K * d.F == 256 * d.E, "E and K x F = 256 x E in JESD204C");
    }
  }
  return true;
}
static_assert(definitionsKeepTheirRules());

constexpr auto kDdcLatencies = [] {
  std::array<std::array<std::optional<Latency>, kDdcLatFineDecs.size()>, std::size(kDdcLat)>
      cells{};
  for (std::size_t row = 0; row < cells.size(); ++row)
    for (std::size_t column = 0; column < kDdcLatFineDecs.size(); ++column)
      cells[row][column] = readLatency(kDdcLat[row].byFineDec[column]);
  return cells;
}();

constexpr Latency ddcLatency(std::int64_t coarseDec, std::int64_t fineDec) {
  for (std::size_t row = 0; row < kDdcLatencies.size(); ++row) {
    if (kDdcLat[row].coarseDec != coarseDec) continue;
    for (std::size_t column = 0; column < kDdcLatFineDecs.size(); ++column) {
      if (kDdcLatFineDecs[column] != fineDec) continue;
      require(kDdcLatencies[row][column].has_value(), "a decimation pair of the DDC_Lat table");
      return *kDdcLatencies[row][column];
    }
  }
  require(false, "a decimation pair of the DDC_Lat table");
  return {};
}

/// One row's own value, read off an OwnValue table.
struct OwnCell {
  std::int64_t rxMode = 0;
  std::int64_t value = 0;
};

/// Calls visit(rxMode, value) for every row that a table names.
template <class Visit>
constexpr void forEachOwnValue(std::span<const OwnValue> table, Visit visit) {
  for (const OwnValue& own : table)
    listing::forEachNumber(own.rxModes, [&](std::int64_t rxMode) { visit(rxMode, own.value); });
}

constexpr std::size_t countOwnValues(std::span<const OwnValue> table) {
  std::size_t count = 0;
  forEachOwnValue(table, [&count](std::int64_t, std::int64_t) { ++count; });
  return count;
}

template <std::size_t kCount>
constexpr std::array<OwnCell, kCount> readOwnValues(std::span<const OwnValue> table) {
  std::array<OwnCell, kCount> cells{};
  std::size_t next = 0;
  forEachOwnValue(table, [&](std::int64_t rxMode, std::int64_t value) {
    cells[next++] = {rxMode, value};
  });
  return cells;
}

constexpr auto kOwnMaxRates = readOwnValues<countOwnValues(kOwnMaxRate)>(kOwnMaxRate);
constexpr auto kOwnLaneRates = readOwnValues<countOwnValues(kOwnLaneRate)>(kOwnLaneRate);

constexpr std::optional<std::int64_t> ownValue(std::span<const OwnCell> cells,
                                               std::int64_t rxMode) {
  for (const OwnCell& cell : cells)
    if (cell.rxMode == rxMode) return cell.value;
  return std::nullopt;
}

/// A whole number over a positive whole number, exact.
struct Rational {
  std::int64_t numerator;
  std::int64_t denominator;

  friend constexpr bool operator<(const Rational& a, const Rational& b) {
    return a.numerator * b.denominator < b.numerator * a.denominator;
  }
};

// ---------------------------------------------------------------------------
// The recipes

/// Everything a single-link row holds beyond its definition's link
/// parameters, with the rules of the rates already applied.
struct RowRecipe {
  std::size_t definition = 0;
  DefinitionKey key;
  std::int64_t rxMode = 0;
  std::int64_t coarseDec = 0;
  std::int64_t fineDec = 0;
  bool async = false;
  std::int64_t maxRate = 0;
  std::int64_t laneRate = 0;
  std::int64_t maxDataRate = 0;
  bool hasOwnMaxRate = false;
  bool hasOwnLaneRate = false;
  Latency jtxLat;
  Latency ddcLat;
  std::optional<TotalText> totalLat;  // none where TotDec is 1: the whole number 0
};

constexpr RowRecipe makeRecipe(std::size_t definition, std::int64_t rxMode, std::int64_t coarseDec,
                               std::int64_t fineDec, bool async) {
  const Definition& d = kDefinitions[definition];
  const DefinitionFacts& facts = kDefinitionFacts[definition];
  RowRecipe recipe;
  recipe.definition = definition;
  recipe.key = facts.key;
  recipe.rxMode = rxMode;
  recipe.coarseDec = coarseDec;
  recipe.fineDec = fineDec;
  recipe.async = async;
  require(coarseDec > 1 || fineDec == 1, "CoarseDec 1 only with FineDec 1");
  const std::int64_t totDec = coarseDec * fineDec;

  // c x NP x M / (L x TotDec): the lane rate per unit of sample rate.
  const std::int64_t cNumerator = recipe.key.jesd204b ? 5 : 33;
  const std::int64_t cDenominator = recipe.key.jesd204b ? 4 : 32;
  const Rational perSample{cNumerator * d.NP * d.M, cDenominator * d.L * totDec};

  const auto ownMaxRate = ownValue(kOwnMaxRates, rxMode);
  recipe.hasOwnMaxRate = ownMaxRate.has_value();
  if (ownMaxRate) {
    recipe.maxRate = *ownMaxRate;
  } else {
    const std::int64_t ceiling = recipe.key.jesd204b ? 15000 : 24750;
    Rational least{6000, 1};
    const Rational atCeiling{ceiling * perSample.denominator, perSample.numerator};
    if (atCeiling < least) least = atCeiling;
    if (fineDec > 1 && Rational{1500 * coarseDec, 1} < least) least = {1500 * coarseDec, 1};
    require(least.numerator % least.denominator == 0, "a whole least MaxRate");
    recipe.maxRate = least.numerator / least.denominator;
  }
  const auto ownLaneRate = ownValue(kOwnLaneRates, rxMode);
  recipe.hasOwnLaneRate = ownLaneRate.has_value();
  recipe.laneRate =
      ownLaneRate ? *ownLaneRate : recipe.maxRate * perSample.numerator / perSample.denominator;
  recipe.maxDataRate = recipe.maxRate / totDec;

  const std::optional<Latency>& jtxLat = async ? facts.jtxLatAsyncTrue : facts.jtxLatAsyncFalse;
  require(jtxLat.has_value(), "a JTX_Lat for the row's Async");
  recipe.jtxLat = *jtxLat;
  recipe.ddcLat = ddcLatency(coarseDec, fineDec);
  if (totDec != 1) recipe.totalLat = sumText(recipe.jtxLat, recipe.ddcLat);
  return recipe;
}

/// The rows of one listing line.
struct LineRecipes {
  std::array<RowRecipe, 32> rows{};
  std::size_t count = 0;
};

constexpr LineRecipes expandLine(std::string_view line) {
  LineRecipes expanded;
  const std::size_t colon = line.find(": ");
  require(colon != std::string_view::npos, "a colon after the runs of a line");
  listing::Reader runs(line.substr(0, colon));
  do {
    const std::size_t definition = definitionIndex(runs.word());
    runs.expect(" ");
    const listing::Range range = runs.range();

    listing::Reader tokens(line.substr(colon + 2));
    std::int64_t rxMode = range.first;
    bool first = true;
    do {
      if (!first) ++rxMode;
      const std::int64_t listed = tokens.number();
      std::int64_t coarseDec = listed;
      if (tokens.skip(":")) {
        require(first ? listed == rxMode : listed >= rxMode, "an RxMode above the last");
        rxMode = listed;
        coarseDec = tokens.number();
      }
      tokens.expect("x");
      const std::int64_t fineDec = tokens.number();
      const bool async = tokens.skip("a");
      require(expanded.count < expanded.rows.size(), "a line of no more rows than a line holds");
      expanded.rows[expanded.count++] = makeRecipe(definition, rxMode, coarseDec, fineDec, async);
      first = false;
    } while (tokens.skip(" "));
    require(tokens.done(), "row tokens such as 2x4, 6x3a or 236:3x2");
    require(rxMode == range.last, "a run whose last row takes its last RxMode");
  } while (runs.skip(", "));
  require(runs.done(), "one or two runs before the colon");
  return expanded;
}

// One constant expression per line: compilers bound the work of each, and
// the whole listing in one would exceed that bound.
template <std::size_t kLine>
constexpr LineRecipes kLineRecipes = expandLine(kListing[kLine]);

template <std::size_t... kLines>
constexpr auto concatenateLines(std::index_sequence<kLines...>) {
  std::array<RowRecipe, (kLineRecipes<kLines>.count + ...)> recipes{};
  std::size_t next = 0;
  const auto append = [&](const LineRecipes& line) {
    for (std::size_t i = 0; i < line.count; ++i) recipes[next++] = line.rows[i];
  };
  (append(kLineRecipes<kLines>), ...);
  return recipes;
}

constexpr auto kRowRecipes = concatenateLines(std::make_index_sequence<std::size(kListing)>{});

constexpr bool rowRecipesAreKeyed() {
  // RxMode names the twin of a dual-link row, so it rises strictly.
  for (std::size_t i = 1; i < kRowRecipes.size(); ++i)
    require(kRowRecipes[i - 1].rxMode < kRowRecipes[i].rxMode, "RxMode rising in table order");
  // With RxMode unique, this many rows holding an own value means that each
  // own value names one row.
  std::size_t ownMaxRates = 0;
  std::size_t ownLaneRates = 0;
  for (const RowRecipe& recipe : kRowRecipes) {
    ownMaxRates += recipe.hasOwnMaxRate ? 1 : 0;
    ownLaneRates += recipe.hasOwnLaneRate ? 1 : 0;
  }
  require(ownMaxRates == kOwnMaxRates.size(), "own MaxRate values for rows of the listing");
  require(ownLaneRates == kOwnLaneRates.size(), "own LaneRate values for rows of the listing");
  return true;
}
static_assert(rowRecipesAreKeyed());

// ---------------------------------------------------------------------------
// Rows

TextOrWhole latencyCell(const Latency& latency) {
  if (latency.isWholeZero) return std::int64_t{0};
  return latency.text;
}

// A row is filled where it lies in the returned vector: building it aside and
// moving it in would cost as much again.
void fillRow(RxModeRow& row, const RowRecipe& recipe) {
  const Definition& definition = kDefinitions[recipe.definition];
  row.jesdFramer = recipe.key.jesd204b ? "B" : "C";
  row.jesd204Mode = recipe.key.jesd204b ? "JESD204B" : "JESD204C";
  row.JESDMode = recipe.key.jesdMode;
  row.SSelect = recipe.key.sSelect;
  row.L = definition.L;
  row.M = definition.M;
  row.F = definition.F;
  row.S = definition.S;
  row.K = definition.K;
  row.E = definition.E;
  row.NP = definition.NP;
  row.prd = recipe.key.jesdMode == 0 ? 9999 : recipe.key.jesdMode;

  row.rxMode = recipe.rxMode;
  row.coarseDec = row.cDec = recipe.coarseDec;
  row.fineDec = row.fDec = recipe.fineDec;
  row.totDec = row.totalDecimation = row.tDec = recipe.coarseDec * recipe.fineDec;
  row.async = recipe.async ? "True" : "False";

  row.maxRate = recipe.maxRate;
  row.laneRate = recipe.laneRate;
  row.maxDataRate = recipe.maxDataRate;

  row.jtxLat = latencyCell(recipe.jtxLat);
  row.ddcLat = latencyCell(recipe.ddcLat);
  row.totalLat =
      recipe.totalLat ? TextOrWhole(recipe.totalLat->view()) : TextOrWhole(std::int64_t{0});

  // bit repeat and the empty-named column keep their empty default text.
  row.c2r = 0;
  row.dvVerified = "True";
  row.txfeDualLinkMode = false;
  row.dualLink = false;
}

}  // namespace

std::vector<RxModeRow> rxSingleLinkTable() {
  std::vector<RxModeRow> rows(kRowRecipes.size());
  for (std::size_t position = 0; position < rows.size(); ++position)
    fillRow(rows[position], kRowRecipes[position]);
  return rows;
}

}  // namespace quillon
