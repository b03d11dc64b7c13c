// The Tx catalogue: the mode definitions, the listing of the rows, the rows
// whose stored rates or latency cells are their own, and the rules that expand
// them into rows. The listing is read and expanded while the program compiles,
// so a malformed line stops the build; each call of the builder turns the
// expanded recipes into new rows.
#include "catalogue/tx/txLinkLatency.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <utility>

#include "catalogue/listingReader.h"

namespace quillon {
namespace {

using listing::require;

/// The link parameters that a flavour and mode number fix for every row that holds them.
struct Definition {
  // Only 'B' and 'C' get their own jesd204Mode text in flavourText; any other letter, including
  // 'H', is shown as "H".
  char flavour;  // C ("JESD204C"), B ("JESD204B") or H ("H")
  // The key is the flavour and the mode number together, not the number alone: "C4" has K 128
  // while "B4" has K 32, and definition() tells them apart by both fields.
  int jesdMode;
  // Copied unchanged into every Recipe built from this definition; L, M and NP also set the
  // computed lane rate of each of those rows.
  int L, M, F, S, K, N, NP;
};

// clang-format off
constexpr Definition kDefinitions[] = {
    // flavour, JESDMode, L, M, F, S, K, N, NP
    {'C',  0, 1,  8, 12, 1,  64, 12, 12},
    {'C',  1, 1,  4,  8, 1,  32, 16, 16},
    {'C',  2, 1,  2,  4, 1,  64, 16, 16},
    {'C',  3, 2,  8,  8, 1,  32, 16, 16},
    {'C',  4, 2,  8,  6, 1, 128, 12, 12},
    {'C',  5, 2,  4,  4, 1,  64, 16, 16},
    {'C',  6, 2,  2,  2, 1, 128, 16, 16},
    {'C',  7, 3, 12,  8, 1,  32, 16, 16},
    {'C',  8, 3,  6,  4, 1,  64, 16, 16},
    {'C',  9, 4,  8,  4, 1,  64, 16, 16},
    {'C', 10, 4,  4,  2, 1, 128, 16, 16},
    {'C', 11, 4, 16,  8, 1,  32, 16, 16},
    {'C', 12, 4,  2,  1, 1, 256, 16, 16},
    {'C', 13, 4,  2,  3, 4, 256, 12, 12},
    {'C', 14, 6, 12,  4, 1,  64, 16, 16},
    {'C', 15, 8,  8,  2, 1, 128, 16, 16},
    {'C', 16, 8, 16,  4, 1,  64, 16, 16},
    {'C', 17, 8,  4,  1, 1, 256, 16, 16},
    {'C', 18, 8,  2,  1, 2, 256, 16, 16},
    {'C', 19, 8,  2,  1, 4, 256,  8,  8},
    {'C', 20, 8,  1,  1, 4, 256, 16, 16},
    {'C', 21, 4,  8,  8, 2,  32, 16, 16},
    {'C', 22, 2,  2,  3, 2, 256, 12, 12},
    {'C', 23, 4,  4,  3, 2, 256, 12, 12},
    {'C', 24, 8,  8,  3, 2, 256, 12, 12},
    {'C', 25, 1,  4,  6, 1, 128, 12, 12},
    {'C', 26, 2,  4,  6, 2, 128, 12, 12},
    {'C', 27, 2,  4,  3, 1, 256, 12, 12},
    {'C', 28, 4,  8,  6, 2, 128, 12, 12},
    {'C', 29, 4,  8,  3, 1, 256, 12, 12},
    {'C', 30, 4,  4,  4, 2,  64, 16, 16},
    {'C', 31, 4,  4,  8, 4,  32, 16, 16},
    {'C', 32, 4,  4,  6, 4, 128, 12, 12},
    {'C', 33, 4,  2,  8, 8,  32, 16, 16},
    {'C', 34, 4,  2,  6, 8, 128, 12, 12},
    {'C', 35, 8,  4,  3, 4, 256, 12, 12},
    {'C', 36, 8,  2,  3, 8, 256, 12, 12},
    {'B',  4, 2,  8,  6, 1,  32, 12, 12},
    {'B',  5, 2,  4,  4, 1,  32, 16, 16},
    {'B',  6, 2,  2,  2, 1,  32, 16, 16},
    {'B',  8, 3,  6,  4, 1,  32, 16, 16},
    {'B',  9, 4,  8,  4, 1,  32, 16, 16},
    {'B', 10, 4,  4,  2, 1,  32, 16, 16},
    {'B', 12, 4,  2,  2, 2,  32, 16, 16},
    {'B', 14, 6, 12,  4, 1,  32, 16, 16},
    {'B', 15, 8,  8,  2, 1,  32, 16, 16},
    {'B', 16, 8, 16,  4, 1,  32, 16, 16},
    {'B', 17, 8,  4,  1, 1,  32, 16, 16},
    {'B', 18, 8,  2,  2, 4,  32, 16, 16},
    {'B', 62, 4,  2,  1, 1,  32, 16, 16},
    {'B', 63, 8,  2,  1, 2,  32, 16, 16},
    {'H',  0, 1,  4,  8, 1,  32, 16, 16},
    {'H',  1, 1,  2,  8, 2,  32, 16, 16},
    {'H',  2, 1,  2,  4, 1,  32, 16, 16},
    {'H',  3, 2,  8,  8, 1,  32, 16, 16},
    {'H',  5, 2,  4,  8, 2,  32, 16, 16},
    {'H',  6, 2,  2,  8, 4,  32, 16, 16},
    {'H',  7, 2,  2,  4, 2,  32, 16, 16},
    {'H',  8, 4,  8,  4, 1,  32, 16, 16},
    {'H',  9, 4,  4,  8, 4,  32, 16, 16},
    {'H', 10, 4, 16,  8, 1,  32, 16, 16},
    {'H', 11, 4,  2,  8, 8,  32, 16, 16},
    {'H', 12, 4,  2,  4, 4,  32, 16, 16},
    {'H', 13, 4,  2,  6, 8,  32, 12, 12},
    {'H', 14, 2,  2,  6, 4,  32, 12, 12},
    {'H', 15, 4,  8,  8, 2,  32, 16, 16},
};
// clang-format on

/// A run of consecutive rows that share flavour and JESDMode, in the catalogue's compact form.
struct ListingLine {
  // Parsed as a range and checked to start at the next TxMode not yet filled, so the ranges of all
  // lines must join end to end from 0 with no gap or overlap.
  std::string_view txModes;  // "first-last", or the one TxMode of a run of one row
  // The first character is taken as the flavour and the rest is read as the mode number, so "C11"
  // looks up flavour 'C', mode 11; a pair with no entry in kDefinitions stops the build.
  std::string_view mode;     // flavour letter and JESDMode, "C2" for "JESD204C" mode 2
  // An entry's "(n)" replaces this for that entry alone; the next entry falls back to it again.
  int maxDataRate;           // MaxDataRate of every entry that names no other
  // One entry per row: Coarse Int "x" Fine Int, then, where they apply, "d" (dual link), ":n"
  // (NS n, else 8 at Fine Int 1 and 2 elsewhere), "h1" or "h2" (HwcpEn), "(n)" (MaxDataRate n).
  std::string_view entries;
};

// Each line must hold exactly one entry per TxMode in its range, at most 24 entries, and lines
// must follow each other in TxMode order; "0-9" with ten entries fills TxModes 0 to 9, and the
// next line has to start at 10.
constexpr ListingLine kListing[] = {
    {"0-9", "C1", 375, "4x4 8x2 4x4d 8x2d 6x4 8x3 6x4d 8x3d 8x4 8x4d"},
    {"10-19", "C3", 375, "4x4 8x2 4x4d 8x2d 6x4 8x3 6x4d 8x3d 8x4 8x4d"},
    {"20-24", "C7", 375, "4x4 8x2 6x4 8x3 8x4"},
    {"25-29", "C11", 375, "4x4 8x2 6x4 8x3 8x4"},
    {"30-43", "C2", 750,
     "2x3:4 2x3d:4 4x2 8x1:4 4x2d 8x1d:4 6x2 12x1:4 6x2d 12x1d:4 8x2 8x2d 6x3:4(500) 6x3d:4(500)"},
    {"44-57", "C5", 750,
     "2x3:4 2x3d:4 4x2 8x1:4 4x2d 8x1d:4 6x2 12x1:4 6x2d 12x1d:4 8x2 8x2d 6x3:4(500) 6x3d:4(500)"},
    {"58-69", "C8", 750,
     "2x3:4 2x3d:4 4x2 8x1:4 4x2d 6x2 12x1:4 6x2d 8x2 8x2d 6x3:4(500) 6x3d:4(500)"},
    {"70-81", "C9", 750,
     "2x3:4 2x3d:4 4x2 8x1:4 4x2d 4x3d(500) 12x1:4 6x2d 8x2 8x2d 6x3:4(500) 6x3d:4(500)"},
    {"82-86", "C14", 750, "2x3:4 4x2 6x2 8x2 6x3:4(500)"},
    {"87-92", "C16", 750, "2x3:4 4x2 4x3 6x2 8x2 6x3:4(500)"},
    {"93-98", "C10", 1500, "4x1 4x1d 6x1 6x1d 8x1 8x1d"},
    {"99", "C15", 1500, "8x1"},
    {"100-103", "C12", 3000, "2x1 2x1d 4x1(2000) 4x1d"},
    {"104", "C17", 3000, "4x1"},
    {"105-106", "C13", 4000, "2x1:16 2x1d:16"},
    {"107-108", "C18", 6000, "1x1:32 2x1:16"},
    {"109", "C19", 12000, "1x1:32"},
    {"110", "C20", 12000, "1x1:32"},
    {"111-114", "C1", 375, "4x4:1h2 8x2:1h2 6x4:1h2(250) 8x3:1h2(250)"},
    {"115-119", "C3", 375, "4x4:1h1 8x2:1h1 6x4:1h1(250) 8x3:1h1(250) 6x4:1h2"},
    {"120", "C11", 375, "6x4:1h1"},
    {"121", "C9", 750, "6x2"},
    {"122", "C21", 750, "6x2"},
    {"123-130", "C22", 2000, "2x1 4x1 6x1 8x1 2x1d 4x1d 6x1d 8x1d"},
    {"131-138", "C23", 2000, "2x1 4x1 6x1 8x1 2x1d 4x1d 6x1d 8x1d"},
    {"139-142", "C24", 2000, "2x1 4x1 6x1 8x1"},
    {"143-146", "H0", 375, "4x4:1h2 8x2:1h2 6x4:1h2(250) 8x3:1h2(250)"},
    {"147-151", "H3", 375, "4x4:1h1 8x2:1h1 6x4:1h1(250) 8x3:1h1(250) 6x4:1h2"},
    {"152", "H10", 375, "6x4:1h1"},
    {"153", "H1", 750, "8x1:4"},
    {"154", "H2", 375, "8x2"},
    {"155", "H5", 750, "8x1:4"},
    {"156", "H8", 500, "6x2"},
    {"157", "H6", 1500, "4x1"},
    {"158", "H7", 750, "8x1"},
    {"159", "H9", 1500, "4x1"},
    {"160-161", "H11", 3000, "2x1 2x1d"},
    {"162", "H12", 1500, "4x1"},
    {"163-166", "H14", 2000, "2x1 4x1 6x1 8x1"},
    {"167-170", "H13", 4000, "1x1:16 2x1:16 1x1d:16 2x1d:16"},
    {"171-182", "B5", 375, "4x4:1h2 8x2:1h2 4x4 8x2 4x4d 8x2d 6x4 8x3 6x4d 8x3d 8x4 8x4d"},
    {"183-193", "B8", 375, "4x4 8x2 4x4d 8x2d 6x4:1h2 6x4 8x3 6x4d 8x3d 8x4 8x4d"},
    {"194-206", "B9", 375, "4x4:1h1 8x2:1h1 4x4 8x2 4x4d 8x2d 6x4:1h2 6x4 8x3 6x4d 8x3d 8x4 8x4d"},
    {"207-211", "B14", 375, "4x4 8x2 6x4 8x3 8x4"},
    {"212-216", "B16", 375, "4x4 8x2 6x4 8x3 8x4"},
    {"217-230", "B6", 750,
     "2x3:4 2x3d:4 4x2 8x1:4 4x2d 8x1d:4 6x2 12x1:4 6x2d 12x1d:4 8x2 8x2d 6x3:4(500) 6x3d:4(500)"},
    {"231-244", "B10", 750,
     "2x3:4 2x3d:4 4x2 8x1:4 4x2d 8x1d:4 12x1:4 6x2 12x1d:4 6x2d 8x2 8x2d 6x3:4(500) 6x3d:4(500)"},
    {"245-251", "B15", 750, "2x3:4 4x2 8x1:4 6x2 12x1:4 8x2 6x3:4(500)"},
    {"252-257", "B12", 1500, "4x1 6x1 8x1 4x1d 6x1d 8x1d"},
    {"258-260", "B17", 1500, "4x1:4 6x1:4 8x1:4"},
    {"261-262", "B18", 3000, "2x1 4x1"},
    {"263-268", "B62", 1500, "4x1:4 6x1:4 8x1:4 4x1d:4 6x1d:4 8x1d:4"},
    {"269-270", "B63", 3000, "2x1 4x1"},
    {"271-273", "C0", 250, "4x6 6x4 8x6"},
    {"274-281", "C4", 500, "4x3 4x3d 8x2 8x2d 6x3:4 6x3d:4 8x3 8x3d"},
    {"282-289", "C6", 1500, "2x1 2x1d 4x1 4x1d 6x1 6x1d 8x1 8x1d"},
    {"290-291", "C10", 1500, "2x1 2x1d"},
    {"292-294", "C15", 1500, "2x1 4x1 6x1"},
    {"295-296", "C12", 3000, "1x1:16 1x1d:16"},
    {"297-298", "C17", 3000, "1x1:16 2x1"},
    {"299-300", "C13", 4000, "1x1:32 1x1d:32"},
    {"301", "C0", 250, "8x8"},
    {"302-307", "C1", 375, "4x6 4x6d 6x6 6x6d 8x6 8x6d"},
    {"308-313", "C3", 375, "4x6 4x6d 6x6(250) 6x6d 8x6 8x6d"},
    {"314-316", "C7", 375, "4x6 6x6 8x6"},
    {"317-319", "C11", 375, "4x6 6x6(250) 8x6"},
    {"320-325", "C4", 500, "4x4 4x4d 6x4 6x4d 8x4 8x4d"},
    {"326-335", "C2", 750, "4x3 4x3d 4x4 4x4d 8x3 6x4 8x3d 6x4d 8x4 8x4d"},
    {"336-345", "C5", 750, "4x3 4x3d 4x4 4x4d 8x3 6x4 8x3d 6x4d 8x4 8x4d"},
    {"346-355", "C8", 750, "4x3 4x3d 4x4 4x4d 8x3 6x4 8x3d 6x4d 8x4 8x4d"},
    {"356-364", "C9", 750, "4x3(500) 4x4 4x4d 8x3(500) 6x4 8x3d 6x4d 8x4 8x4d"},
    {"365-369", "C14", 750, "4x3 4x4 8x3 6x4 8x4"},
    {"370-373", "C16", 750, "4x4 8x3 6x4 8x4"},
    {"374-375", "C6", 1500, "12x1 12x1d"},
    {"376-377", "C10", 1500, "12x1 12x1d"},
    {"378", "C15", 1000, "12x1"},
    {"379-382", "C12", 3000, "6x1 6x1d 8x1 8x1d"},
    {"383-384", "C17", 3000, "6x1 8x1"},
    {"385", "H1", 750, "4x2"},
    {"386-391", "B4", 250, "4x6 6x4 4x6d 6x4d 8x6 8x6d"},
    {"392-393", "B12", 1500, "2x1 2x1d"},
    {"394", "B17", 1500, "2x1:4"},
    {"395", "B18", 3000, "1x1:16"},
    {"396-397", "B62", 1500, "2x1:4 2x1d:4"},
    {"398", "B63", 3000, "1x1"},
    {"399-400", "B4", 250, "8x8 8x8d"},
    {"401-406", "B5", 375, "4x6 4x6d 6x6 6x6d 8x6 8x6d"},
    {"407-412", "B8", 375, "4x6 4x6d 6x6 6x6d 8x6 8x6d"},
    {"413-418", "B9", 375, "4x6 4x6d 6x6(250) 6x6d 8x6 8x6d"},
    {"419-421", "B14", 375, "4x6 6x6 8x6"},
    {"422-424", "B16", 375, "4x6 6x6 8x6"},
    {"425-434", "B6", 750, "4x3 4x3d 4x4 4x4d 8x3 6x4 8x3d 6x4d 8x4 8x4d"},
    {"435-444", "B10", 750, "4x3 4x3d 4x4 4x4d 8x3 6x4 8x3d 6x4d 8x4 8x4d"},
    {"445-449", "B15", 750, "4x3 4x4 8x3 6x4 8x4"},
    {"450-451", "B12", 1500, "12x1 12x1d"},
    {"452", "B17", 1500, "12x1:4"},
    {"453-454", "B18", 3000, "6x1 8x1"},
    {"455-475", "C21", 750,
     "2x3:4 2x3d:4 8x1:4 4x2 4x2d 12x1:4 4x3 6x2d 4x3d 8x2 4x4 8x2d 4x4d 6x3:4 6x3d:4 8x3 6x4 8x3d "
     "6x4d 8x4 8x4d"},
    {"476-477", "C22", 2000, "12x1 12x1d"},
    {"478-479", "C23", 2000, "12x1 12x1d"},
    {"480", "C24", 2000, "12x1"},
    {"481-494", "C25", 500, "4x3 4x3d 8x2 4x4 8x2d 4x4d 6x3:4 6x3d:4 8x3 6x4 8x3d 6x4d 8x4 8x4d"},
    {"495-504", "C26", 1000, "2x1 2x1d 4x1 4x1d 6x1 6x1d 8x1 8x1d 12x1 12x1d"},
    {"505-514", "C27", 1000, "2x1 2x1d 4x1 4x1d 6x1 6x1d 8x1 8x1d 12x1 12x1d"},
    {"515-519", "C28", 1000, "2x1 4x1 6x1 8x1 12x1"},
    {"520-524", "C29", 1000, "2x1 4x1 6x1 8x1 12x1"},
    {"525-534", "C30", 1500, "2x1 2x1d 4x1 4x1d 6x1 6x1d 8x1 8x1d 12x1 12x1d"},
    {"535-544", "C31", 1500, "2x1 2x1d 4x1 4x1d 6x1 6x1d 8x1 8x1d 12x1 12x1d"},
    {"545-554", "C32", 2000, "2x1 2x1d 4x1 4x1d 6x1 6x1d 8x1 8x1d 12x1 12x1d"},
    {"555-564", "C33", 3000, "1x1 1x1d 2x1 2x1d 4x1 4x1d 6x1 6x1d 8x1 8x1d"},
    {"565-570", "C34", 4000, "1x1:32 1x1d:32 2x1:16 2x1d:16 4x1:16 4x1d:16"},
    {"571-573", "C35", 4000, "1x1:16 2x1:16 4x1:16"},
    {"574-575", "C36", 8000, "1x1:32 2x1:32"},
    {"576-577", "C13", 4000, "4x1:16 4x1d:16"},
    {"578", "C18", 6000, "4x1:16"},
    {"579-581", "C1", 375, "4x6:1h2(250) 8x4:1h2 8x6:1h2"},
    {"582-583", "C9", 750, "12x2 12x2d"},
    {"584-585", "H13", 4000, "4x1:16 4x1d:16"},
    {"586", "H14", 2000, "12x1"},
    {"587-598", "H15", 750, "2x3:4 8x1:4 4x2 12x1:4 6x2 4x3 8x2 4x4 6x3:4 8x3 6x4 8x4"},
    {"599-602", "H0", 375, "4x6:1h2 8x4:1h2 6x6 8x6:1h2"},
    {"603-606", "H3", 375, "4x6:1h1 8x4:1h1 6x6 8x6:1h1"},
    {"607-613", "H10", 375, "8x2:1h1 4x4:1h1 4x6:1h1 8x4:1h1 6x6 8x6:1h1 6x4"},
    {"614-623", "H1", 750, "2x3:4 12x1:4 6x2 4x3 8x2 4x4 6x3:4 8x3 6x4 8x4"},
    {"624-634", "H2", 750, "2x3:4 8x1:4 4x2 12x1:4 6x2 4x3 4x4 6x3:4 8x3 6x4 8x4"},
    {"635-644", "H5", 750, "2x3:4 4x2 12x1:4 6x2 4x3 4x4 6x3:4 8x3 6x4 8x4"},
    {"645-653", "H8", 750, "2x3:4 4x2 12x1:4 4x3 4x4 6x3:4 8x3 6x4 8x4"},
    {"654-657", "H6", 1500, "2x1 6x1 8x1 12x1"},
    {"658-661", "H7", 1500, "2x1 4x1 6x1 12x1"},
    {"662-665", "H9", 1500, "2x1 6x1 8x1 12x1"},
    {"666-673", "H11", 3000, "1x1:16 1x1d:16 4x1 4x1d 6x1 6x1d 8x1 8x1d"},
    {"674-677", "H12", 3000, "1x1:16 2x1 6x1 8x1"},
    {"678-679", "B62", 1500, "12x1:4 12x1d:4"},
    {"680-681", "B63", 3000, "6x1 8x1"},
    {"682-683", "B10", 750, "12x2 12x2d"},
    {"684-688", "C0", 250, "8x3 12x2 8x4 12x4 6x8"},
    {"689-700", "C1", 375, "2x8 2x8d 12x2 12x2d 4x8 4x8d 12x3 12x3d 12x4 12x4d 6x8 6x8d"},
    {"701-712", "C3", 375, "2x8 2x8d 12x2 12x2d 4x8 4x8d 12x3 12x3d 12x4 12x4d 6x8 6x8d"},
    {"713-718", "C7", 375, "2x8 12x2 4x8 12x3 12x4 6x8"},
    {"719-724", "C11", 375, "2x8 12x2 4x8 12x3 12x4 6x8"},
    {"725-737", "C4", 500, "6x2 12x1:4 2x6 6x2d 2x6d 2x8 2x8d 12x2 4x6 12x2d 4x6d 4x8 4x8d"},
    {"738-747", "C2", 750, "2x4 2x4d 2x6 2x6d 2x8 2x8d 4x6 4x6d 4x8 4x8d"},
    {"748-757", "C5", 750, "2x4 2x4d 2x6 2x6d 2x8 2x8d 4x6 4x6d 4x8 4x8d"},
    {"758-767", "C8", 750, "2x4 2x4d 2x6 2x6d 2x8 2x8d 4x6 4x6d 4x8 4x8d"},
    {"768-777", "C9", 750, "2x4 2x4d 2x6 2x6d 2x8 2x8d 4x6 4x6d 4x8 4x8d"},
    {"778-782", "C14", 750, "2x4 2x6 2x8 4x6 4x8"},
    {"783-787", "C16", 750, "2x4 2x6 2x8 4x6 4x8"},
    {"788-797", "C6", 750, "2x2 2x2d 2x3:4(1500) 2x3d:4(1500) 4x2 4x2d 2x4 2x4d 4x3 4x3d"},
    {"798-807", "C10", 750, "2x2 2x2d 2x3:4(1500) 2x3d:4(1500) 4x2 4x2d 2x4 2x4d 4x3 4x3d"},
    {"808-812", "C15", 750, "2x2 2x3:4(1500) 4x2 2x4 4x3"},
    {"813-820", "C12", 750, "2x2 2x2d 2x3:4(1500) 2x3d:4(1500) 4x2 4x2d 2x4 2x4d"},
    {"821-824", "C17", 1500, "2x2(750) 2x3:4 4x2 2x4"},
    {"825-838", "B4", 250, "8x3 12x2 8x3d 12x2d 8x4 8x4d 6x6 12x3 6x6d 12x3d 12x4 6x8 12x4d 6x8d"},
    {"839-850", "B5", 375, "2x8 2x8d 12x2 12x2d 4x8 4x8d 12x3 12x3d 12x4 12x4d 6x8 6x8d"},
    {"851-862", "B8", 375, "2x8 2x8d 12x2 12x2d 4x8 4x8d 12x3 12x3d 12x4 12x4d 6x8 6x8d"},
    {"863-874", "B9", 375, "2x8 2x8d 12x2 12x2d 4x8 4x8d 12x3 12x3d 12x4 12x4d 6x8 6x8d"},
    {"875-880", "B14", 375, "2x8 12x2 4x8 12x3 12x4 6x8"},
    {"881-886", "B16", 375, "2x8 12x2 4x8 12x3 12x4 6x8"},
    {"887-896", "B6", 750, "2x4 2x4d 2x6 2x6d 2x8 2x8d 4x6 4x6d 4x8 4x8d"},
    {"897-906", "B10", 750, "2x4 2x4d 2x6 2x6d 2x8 2x8d 4x6 4x6d 4x8 4x8d"},
    {"907-911", "B15", 750, "2x4 2x6 2x8 4x6 4x8"},
    {"912-921", "B12", 750, "2x2 2x2d 2x3:4(1500) 2x3d:4(1500) 4x2 4x2d 2x4 2x4d 4x3 4x3d"},
    {"922-926", "B17", 750, "2x2 2x3:4(1500) 4x2 2x4 4x3"},
    {"927-930", "B18", 750, "2x2 2x3:4(1500) 4x2 2x4"},
    {"931-942", "C25", 500, "12x1:4 2x6 6x2d 2x6d 2x8 2x8d 12x2 4x6 12x2d 4x6d 4x8 4x8d"},
    {"943-952", "C21", 750, "2x4 2x4d 2x6 2x6d 2x8 2x8d 4x6 4x6d 4x8 4x8d"},
    {"953-966", "C26", 500,
     "2x2 2x2d 2x3:4(1000) 2x3d:4(1000) 4x2 4x2d 2x4 2x4d 6x2 6x2d 4x3 4x3d 2x6 2x6d"},
    {"967-980", "C27", 500,
     "2x2 2x2d 2x3:4(1000) 2x3d:4(1000) 4x2 4x2d 2x4 2x4d 6x2 6x2d 4x3 4x3d 2x6 2x6d"},
    {"981-987", "C28", 500, "2x2 2x3:4(1000) 4x2 2x4 6x2 4x3 2x6"},
    {"988-994", "C29", 500, "2x2 2x3:4(1000) 4x2 2x4 6x2 4x3 2x6"},
    {"995-998", "C6", 750, "6x2 6x2d 2x6 2x6d"},
    {"999-1002", "C10", 750, "6x2 6x2d 2x6 2x6d"},
    {"1003-1004", "C15", 750, "6x2 2x6"},
    {"1005-1018", "C30", 750,
     "2x2 2x2d 2x3:4(1500) 2x3d:4(1500) 4x2 4x2d 2x4 2x4d 6x2 6x2d 4x3 4x3d 2x6 2x6d"},
    {"1019-1032", "C31", 750,
     "2x2 2x2d 2x3:4(1500) 2x3d:4(1500) 4x2 4x2d 2x4 2x4d 6x2 6x2d 4x3 4x3d 2x6 2x6d"},
    {"1033-1042", "C22", 500, "2x2 2x2d 2x3:4(1000) 2x3d:4(1000) 4x2 4x2d 6x2 6x2d 4x3 4x3d"},
    {"1043-1052", "C23", 500, "2x2 2x2d 2x3:4(1000) 2x3d:4(1000) 4x2 4x2d 6x2 6x2d 4x3 4x3d"},
    {"1053-1057", "C24", 500, "2x2 2x3:4(1000) 4x2 6x2 4x3"},
    {"1058-1067", "C32", 500, "2x2 2x2d 2x3:4(1000) 2x3d:4(1000) 4x2 4x2d 6x2 6x2d 4x3 4x3d"},
    {"1068-1075", "C33", 750, "2x2 2x2d 2x3:4(1500) 2x3d:4(1500) 4x2 4x2d 2x4 2x4d"},
    {"1076", "C18", 750, "2x2"},
    {"1077-1080", "B12", 750, "6x2 6x2d 2x6 2x6d"},
    {"1081-1094", "B62", 750,
     "2x2 2x2d 2x3:4(1500) 2x3d:4(1500) 4x2 4x2d 2x4 2x4d 6x2 6x2d 4x3 4x3d 2x6 2x6d"},
    {"1095-1096", "B17", 750, "6x2 2x6"},
    {"1097-1100", "B63", 750, "2x2 2x3:4(1500) 4x2 2x4"},
    {"1101-1102", "C25", 500, "12x1d:4 6x2"},
    {"1103-1104", "C2", 750, "12x2 12x2d"},
    {"1105-1106", "C5", 750, "12x2 12x2d"},
    {"1107-1108", "C8", 750, "12x2 12x2d"},
    {"1109-1110", "C21", 750, "12x2 12x2d"},
    {"1111", "C14", 750, "12x2"},
    {"1112", "C16", 750, "12x2"},
    {"1113-1114", "B6", 750, "12x2 12x2d"},
    {"1115", "B15", 750, "12x2"},
    {"1116", "H1", 750, "12x2"},
    {"1117", "H2", 750, "12x2"},
    {"1118", "H5", 750, "12x2"},
    {"1119", "H8", 750, "12x2"},
    {"1120", "H15", 750, "12x2"},
};

/// A row whose stored rates are not the ones its other columns give: the catalogue keeps them as
/// they are. 0 stands for the computed value.
struct StoredRates {
  // Used directly as an index into the expanded recipes, so it must be a TxMode inside the table.
  int txMode;
  // 0 keeps the lane rate computed from the row's columns; row 821 stores 0 here and so keeps its
  // computed lane rate while its max rate becomes 6.
  int laneRate;
  int maxRate;
};

// Applied after the whole listing is expanded, so these values overwrite what laneRate() and
// maxRate() gave for the same rows.
constexpr StoredRates kStoredRates[] = {
    {103, 16500, 8}, {821, 0, 6}, {823, 6187, 6}, {824, 6187, 6}, {929, 0, 12}, {930, 0, 12},
};

/// What a row holds in its two latency columns.
enum class Latency : std::uint8_t {
  // The default of every Recipe, so a row named in none of the three lists below keeps both
  // figures.
  kFigures,    // a figure in both
  kNone,       // the whole numbers 99999 and 0
  kZero,       // the text "0.0" and the whole number 0
  kMaxFigure,  // the text "0.0" and a figure
};

// The rows of every latency form but kFigures, by TxMode.
constexpr std::string_view kNoFigureRows =
    "8-9, 18-19, 24, 29, 97-99, 126, 134, 143-170, 181-182, 192-193, 205-206, 211, 216, 254, 257, "
    "273, 288-289, 301, 306-307, 312-313, 316, 319, 324-325, 334-335, 344-345, 354-355, 363-364, "
    "369, 373-378, 381-382, 384-385, 390-391, 394, 396-400, 405-406, 411-412, 417-418, 421, 424, "
    "433-434, 443-444, 449-451, 454, 474-476, 478, 480, 493-494, 501, 503, 513, 518-519, 524, "
    "531-534, 541-544, 551, 553-556, 563-564, 569-570, 575-576, 578, 584-677, 681, 686-688, "
    "693-694, 697-700, 705-706, 709-712, 715, 717-718, 721, 723-724, 736-737, 746-747, 756-757, "
    "766-767, 776-777, 782, 787-789, 798-799, 808, 813-814, 821, 829-830, 835-838, 843-844, "
    "847-850, 855-856, 859-862, 867-868, 871-874, 877, 879-880, 885, 895-896, 905-906, 911-913, "
    "922, 927, 941-942, 951-953, 967, 981, 988, 1005-1006, 1019-1020, 1068-1069, 1076, 1081-1082, "
    "1094, 1097, 1116-1120";
// markLatency rejects a row named in two lists, so no TxMode here may also appear in kNoFigureRows
// or kMaxFigureRows.
constexpr std::string_view kZeroRows =
    "130, 138, 552, 577, 954, 958, 960, 968, 972, 974, 1033-1034, 1037-1044, 1047-1053, 1055-1059, "
    "1062-1067";
// Row 119 is also in kFixedFigures, whose figures win in latencyFigures; its fixed MIN of 0
// matches the "0.0" this form shows.
constexpr std::string_view kMaxFigureRows = "119, 128, 136, 171-172, 194, 502, 512, 568";

// TxModes run from 0 to 1120; expandListing requires the listing to fill exactly this many rows,
// no more and no fewer.
constexpr std::size_t kRowCount = 1121;

/// A latency figure as the row holds it: "2201.0".
using FigureText = listing::MadeText<8>;

/// A row as the listing and the rules give it, expanded while the program is compiled; each call
/// makes its rows from these.
struct Recipe {
  char flavour = 0;
  int jesdMode = 0, L = 0, M = 0, F = 0, S = 0, K = 0, N = 0, NP = 0;
  // NS is never 0 after readEntry: an entry without ":n" gets 8 when fineInt is 1 and 2 otherwise,
  // and hwcpEn stays 0 unless an "h" suffix sets it.
  int coarseInt = 0, fineInt = 0, NS = 0, hwcpEn = 0;
  bool dualLink = false;
  // laneRate and maxRate start as computed from the other fields and may then be replaced by
  // kStoredRates.
  int maxDataRate = 0, laneRate = 0, maxRate = 0;
  Latency latency = Latency::kFigures;
};

// The listing's numbers are small: every one fits an int.
constexpr int number(listing::Reader& reader) { return static_cast<int>(reader.number()); }

// A linear search through kDefinitions; it runs only while the listing is expanded at compile
// time, so a missing pair fails the build through require.
constexpr const Definition& definition(char flavour, int jesdMode) {
  for (const auto& d : kDefinitions)
    if (d.flavour == flavour && d.jesdMode == jesdMode) return d;
  // The return after this exists only because the function must return something on every path; a
  // failing require has already stopped the constant evaluation.
  require(false, "a mode of the listing with a definition");
  return kDefinitions[0];
}

// Stored rates are whole numbers with the fraction dropped. The line code of the lane rate is
// 8b/10b in "JESD204B" and 64b/66b in "JESD204C" and "H".
constexpr int laneRate(const Recipe& r) {
  // 'B' rows use 10 line bits per 8 data bits, and every other flavour uses 66 per 64, as the
  // comment above says.
  const bool b = r.flavour == 'B';
  // The product is formed in 64 bits before the division. For "C1" at 375 (M 4, NP 16, L 1): 375 *
  // 16 * 4 * 66 = 1,584,000.
  const std::int64_t bits = std::int64_t{r.maxDataRate} * r.NP * r.M * (b ? 10 : 66);
  // Integer division drops the fraction. The example above gives 1,584,000 / (64 * 1) = 24750. For
  // "B5" at 375 (M 4, NP 16, L 2): 240,000 / (8 * 2) = 15000.
  return static_cast<int>(bits / (std::int64_t{b ? 8 : 64} * r.L));
}
// Truncating division: 375 * 4 * 4 / 1000 gives 6, and 750 * 2 * 3 = 4500 gives 4, not 4.5.
constexpr int maxRate(const Recipe& r) { return r.maxDataRate * r.coarseInt * r.fineInt / 1000; }

// An entry is read in a fixed order: coarse, "x", fine, then optional "d", ":n", "hn" and "(n)" in
// that order; "6x3d:4(500)" gives coarse 6, fine 3, dual link, NS 4, HwcpEn 0 and MaxDataRate 500,
// and suffixes written in another order fail the build.
constexpr Recipe readEntry(listing::Reader& reader, const Definition& d, int lineDataRate) {
  Recipe r{.flavour = d.flavour,
           .jesdMode = d.jesdMode,
           .L = d.L,
           .M = d.M,
           .F = d.F,
           .S = d.S,
           .K = d.K,
           .N = d.N,
           .NP = d.NP};
  r.coarseInt = number(reader);
  reader.expect("x");
  r.fineInt = number(reader);
  // skip() consumes the text only when it is present, so its result tells whether the entry is
  // dual-link.
  r.dualLink = reader.skip("d");
  // Example: "4x4:1h2" sets NS to 1 explicitly, "8x1" gets 8, and "4x2" gets 2.
  r.NS = reader.skip(":") ? number(reader) : r.fineInt == 1 ? 8 : 2;
  // Read after the NS suffix, so in "4x4:1h2" the 1 belongs to NS and the 2 to HwcpEn.
  r.hwcpEn = reader.skip("h") ? number(reader) : 0;
  // Set before the "(n)" check so that an entry without its own rate inherits the line's rate.
  r.maxDataRate = lineDataRate;
  if (reader.skip("(")) {
    r.maxDataRate = number(reader);
    reader.expect(")");
  }
  // Both rates are computed only after the "(n)" override, so they follow the entry's own
  // MaxDataRate; "6x4:1h2(250)" computes from 250, not from the line's 375.
  r.laneRate = laneRate(r);
  r.maxRate = maxRate(r);
  return r;
}

// Each TxMode may be marked at most once across all three calls, so the order in which
// expandListing applies the lists does not change the result.
constexpr void markLatency(std::array<Recipe, kRowCount>& recipes, std::string_view rows,
                           Latency form) {
  // Called once for each TxMode the list names.
  listing::forEachNumber(rows, [&](std::int64_t t) {
    require(t < static_cast<std::int64_t>(kRowCount), "a latency row within the table");
    Recipe& r = recipes[static_cast<std::size_t>(t)];
    // A second mark on a row would meet a form other than kFigures here and stop the build.
    require(r.latency == Latency::kFigures, "a row in one latency list at most");
    r.latency = form;
  });
}

/// The latency figures of a row; min is 0 where the row holds the text "0.0".
struct Figures {
  // One row's pair of figures; min is 0 for the kZero and kMaxFigure forms, as latencyFigures
  // returns them.
  int txMode, min, max;
};

// Nothing reads the latency figures, so they follow the row's TxMode t: MIN 600 + 4t and MAX
// MIN + 400 where a row holds both, MAX 1310 + 3t where it holds MAX alone; the first row, the
// least and greatest pairs and the greatest MAX alone hold these fixed figures instead.
constexpr Figures kFixedFigures[] = {
    {0, 2201, 2596}, {119, 0, 3236}, {297, 542, 577}, {886, 5580, 5583}};

// Fixed figures are checked first, whatever the form. For t 10 with figures: MIN 640, MAX 1040;
// for t 128 (kMaxFigure): 0 and 1310 + 384 = 1694; for kZero: 0 and 0. kNone rows also get the
// last case, but latencyCells never shows it.
constexpr Figures latencyFigures(int t, Latency latency) {
  for (const auto& fixed : kFixedFigures)
    if (fixed.txMode == t) return fixed;
  if (latency == Latency::kMaxFigure) return {t, 0, 1310 + 3 * t};
  if (latency == Latency::kZero) return {t, 0, 0};
  return {t, 600 + 4 * t, 1000 + 4 * t};
}

/// A whole figure as a real prints: "2201.0".
constexpr FigureText figureText(int figure) {
  // Every figure here has at most four digits, so each text is at most six characters, such as
  // "5583.0".
  FigureText text;
  text.appendDigits(figure);
  text.append(".0");
  return text;
}

/// The rows of one listing line.
struct LineRecipes {
  // 24 bounds the entries of a single listing line; the longest line, "455-475", holds 21.
  std::array<Recipe, 24> rows{};
  std::size_t count = 0;
  // Kept so that expandListing can check that the line starts exactly where the previous line
  // ended.
  std::int64_t firstTxMode = 0;
};

// Parses the range, looks up the definition from the mode text, then reads one entry per TxMode;
// each malformed part stops the build through require.
constexpr LineRecipes expandLine(const ListingLine& line) {
  LineRecipes expanded;
  listing::Reader txModes(line.txModes);
  const listing::Range range = txModes.range();
  require(txModes.done(), "a TxMode range such as 0-9");
  expanded.firstTxMode = range.first;
  // substr(1) skips the flavour letter, leaving only the mode number for the reader.
  listing::Reader mode(line.mode.substr(1));
  const Definition& d = definition(line.mode.front(), number(mode));
  require(mode.done(), "a mode such as C2");
  listing::Reader entries(line.entries);
  // One entry per TxMode of the range, separated by single spaces with none after the last: "0-9"
  // reads ten entries and nine spaces.
  for (std::int64_t t = range.first; t <= range.last; ++t) {
    require(expanded.count < expanded.rows.size(), "a line of no more rows than a line holds");
    expanded.rows[expanded.count++] = readEntry(entries, d, line.maxDataRate);
    if (t < range.last) entries.expect(" ");
  }
  // Catches a line with more entries than its range, which the loop alone would leave unread.
  require(entries.done(), "as many entries as the line's range");
  return expanded;
}

// One constant expression per line: compilers bound the work of each, and
// the whole listing in one would exceed that bound.
template <std::size_t kLine>
constexpr LineRecipes kLineRecipes = expandLine(kListing[kLine]);

// Runs only at compile time; the fold calls append once for each listing line, in the listing's
// own order.
template <std::size_t... kLines>
consteval std::array<Recipe, kRowCount> expandListing(std::index_sequence<kLines...>) {
  std::array<Recipe, kRowCount> recipes{};
  std::size_t next = 0;
  const auto append = [&](const LineRecipes& line) {
    // After "0-9" next is 10, so a following line starting at 11, or at 9, fails here.
    require(line.firstTxMode == static_cast<std::int64_t>(next), "listing lines in TxMode order");
    for (std::size_t i = 0; i < line.count; ++i) {
      require(next < kRowCount, "a listing no longer than the table");
      recipes[next++] = line.rows[i];
    }
  };
  (append(kLineRecipes<kLines>), ...);
  // Catches a listing that stops short of the last TxMode, which the per-row check above cannot
  // see.
  require(next == kRowCount, "a listing as long as the table");

  // A stored value of 0 leaves the computed value in place, so one entry can replace just one of
  // the two rates.
  for (const auto& stored : kStoredRates) {
    Recipe& r = recipes[stored.txMode];
    if (stored.laneRate != 0) r.laneRate = stored.laneRate;
    if (stored.maxRate != 0) r.maxRate = stored.maxRate;
  }
  // Runs after all rows exist, because markLatency checks each row's current form.
  markLatency(recipes, kNoFigureRows, Latency::kNone);
  markLatency(recipes, kZeroRows, Latency::kZero);
  markLatency(recipes, kMaxFigureRows, Latency::kMaxFigure);
  return recipes;
}

// Being constexpr, it forces the whole expansion and all its checks to happen during compilation.
constexpr std::array<Recipe, kRowCount> kRecipes =
    expandListing(std::make_index_sequence<std::size(kListing)>{});

/// The texts of a row's latency figures, as far as its latency form shows them.
struct FigureTexts {
  FigureText min, max;
};

// A constant expression of its own: compilers bound the work of each.
constexpr auto kFigureTexts = [] {
  // Texts are made for every row, kNone rows included, even though latencyCells shows none of them
  // for those rows.
  std::array<FigureTexts, kRowCount> texts{};
  for (std::size_t t = 0; t < kRowCount; ++t) {
    // The row's latency form chooses the figures, so this must read kRecipes after the latency
    // lists have been applied.
    const Figures figures = latencyFigures(static_cast<int>(t), kRecipes[t].latency);
    texts[t] = {figureText(figures.min), figureText(figures.max)};
  }
  return texts;
}();

// Any letter other than 'B' or 'C' falls to "H".
Text flavourText(char flavour) {
  switch (flavour) {
    case 'B':
      return "JESD204B";
    case 'C':
      return "JESD204C";
    default:
      return "H";
  }
}

/// The two latency cells of a row as stored.
struct LatencyCells {
  // Each cell holds either a text or a whole number, chosen by latencyCells.
  TextOrWhole min, max;
};

// kMaxFigure and kFigures both return two texts; for kMaxFigure the min text reads "0.0" because
// latencyFigures gives it a MIN of 0. txLinkTable passes texts from kFigureTexts, which lives for
// the whole program.
LatencyCells latencyCells(Latency latency, const FigureTexts& texts) {
  if (latency == Latency::kNone) return {std::int64_t{99999}, std::int64_t{0}};
  // min is 0 for kZero rows, so this text reads "0.0".
  if (latency == Latency::kZero) return {texts.min.view(), std::int64_t{0}};
  return {texts.min.view(), texts.max.view()};
}

// A row is filled where it lies in the returned vector: building it aside and moving it in would
// cost as much again.
void fillRow(TxModeRow& row, std::int64_t txMode, const Recipe& r, const FigureTexts& texts) {
  // Formed in 64 bits; "12x4" gives 48.
  const std::int64_t totalInt = std::int64_t{r.coarseInt} * r.fineInt;
  const LatencyCells latency = latencyCells(r.latency, texts);
  row.txMode = txMode;
  row.hwcpEn = r.hwcpEn;
  row.F = r.F;
  row.latencyMin = latency.min;
  // Several columns repeat one value under two names: mainInterp and coarseInt, chInterp and
  // fineInt, totInterp and totalInt, mode and JESDMode; each pair is set here from the same recipe
  // field.
  row.mainInterp = r.coarseInt;
  // The same flag stored as 1 or 0 beside the bool below.
  row.dualLinkNumber = r.dualLink ? 1 : 0;
  row.dualLink = r.dualLink;
  row.NP = r.NP;
  row.NS = r.NS;
  row.coarseInt = r.coarseInt;
  row.JESDMode = r.jesdMode;
  row.totalInt = totalInt;
  row.K = r.K;
  row.M = r.M;
  row.L = r.L;
  row.N = r.N;
  row.S = r.S;
  row.mode = r.jesdMode;
  row.latencyMax = latency.max;
  row.chInterp = r.fineInt;
  row.totInterp = totalInt;
  row.laneRate = Number(r.laneRate);
  row.fineInt = r.fineInt;
  row.maxRate = r.maxRate;
  row.jesd204Mode = flavourText(r.flavour);
  row.maxDataRate = r.maxDataRate;
}

}  // namespace

// All parsing and checking happened at compile time; each call only copies the prepared recipes
// and texts into a new vector, and a row's index is its TxMode.
std::vector<TxModeRow> txLinkTable() {
  // Sized first so that fillRow can write each row in place rather than building it elsewhere and
  // appending it.
  std::vector<TxModeRow> rows(kRowCount);
  for (std::size_t t = 0; t < kRowCount; ++t)
    fillRow(rows[t], static_cast<std::int64_t>(t), kRecipes[t], kFigureTexts[t]);
  return rows;
}

}  // namespace quillon
