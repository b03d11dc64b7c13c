/*
 * Checks the two JESD204 mode-number tables and the lookup that maps a receive-mode row to a
 * transmit mode number. The first test walks each table. It requires every (L, M, F, S, K, NP) key
 * to be unique, every mode number to be digits, a point and two digits in strictly ascending
 * order, and F·8·L to equal M·NP·S. The second pins chosen entries field by field, including E,
 * which the B entries leave empty. The third feeds rows from rxRow to getJtxModeNumber to show
 * that the row's flavour string decides which table is searched.
 */
#include "dialogue/jesdModeNumbers.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace quillon {
namespace {

// Only the flavour and the six link parameters are set; every other field of the row keeps its
// default.
RxModeRow rxRow(const char* flavour, std::int64_t L, std::int64_t M, std::int64_t F, std::int64_t S,
                std::int64_t K, std::int64_t NP) {
  RxModeRow row;
  row.jesd204Mode = flavour;
  row.L = L;
  row.M = M;
  row.F = F;
  row.S = S;
  row.K = K;
  row.NP = NP;
  return row;
}

TEST(ModeNumberTablesTest, SizesOrderAndUniqueness) {
  EXPECT_EQ(jesd204b_lut().size(), 53u);
  EXPECT_EQ(jesd204c_lut().size(), 89u);
  for (auto table : {jesd204b_lut(), jesd204c_lut()}) {
    std::set<std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t,
                        std::int64_t>>
        keys;
    // A first element of -1 sorts below any parsed number, so the first entry always passes the
    // ascending check.
    std::tuple<int, int, int> previous{-1, 0, 0};
    for (const auto& e : table) {
      EXPECT_TRUE(keys.emplace(e.L, e.M, e.F, e.S, e.K, e.NP).second) << e.modeNumber;
      const auto point = e.modeNumber.find('.');
      // Requires exactly two characters after the point, so the two digit reads below stay inside
      // the string. For example, "13.21" has its point at 2 and a size of 5.
      ASSERT_EQ(e.modeNumber.size(), point + 3) << e.modeNumber;
      // The parts are compared as numbers, so "10.00" (10,0,0) correctly follows "9.11" (9,1,1),
      // which a plain string comparison would put first.
      const std::tuple<int, int, int> number{std::stoi(e.modeNumber.substr(0, point)),
                                             e.modeNumber[point + 1] - '0',
                                             e.modeNumber[point + 2] - '0'};
      EXPECT_LT(previous, number) << e.modeNumber;
      previous = number;
      // Worked with "13.21" in the C table: F=4 and L=4 give 4·8·4 = 128, and M=1, NP=16, S=8 give
      // 1·16·8 = 128.
      EXPECT_EQ(e.F * 8 * e.L, e.M * e.NP * e.S) << e.modeNumber;
    }
  }
}

TEST(ModeNumberTablesTest, WorkedEntriesAndTheOneException) {
  struct Case {
    bool c;
    const char* number;
    std::int64_t L, M, F, S, K, N, NP;
    std::optional<std::int64_t> E;
  };
  const Case cases[] = {
      {true, "13.21", 4, 1, 4, 8, 64, 16, 16, 1},
      {false, "5.11", 2, 4, 6, 2, 32, 12, 12, std::nullopt},
      {true, "28.00", 8, 2, 3, 8, 256, 12, 12, 3},
      {true, "19.00", 8, 2, 1, 2, 256, 16, 16, 1},
      {true, "14.00", 4, 2, 3, 4, 256, 12, 12, 3},
      {true, "0.00", 1, 8, 16, 1, 32, 16, 16, 2},
      {true, "30.01", 2, 4, 6, 1, 128, 24, 24, 3},
      {false, "30.01", 2, 4, 6, 1, 32, 16, 24, std::nullopt},
  };
  for (const auto& c : cases) {
    // The last two cases look up "30.01" in both tables and expect different K, N and E, so the
    // same number names different modes per flavour.
    const auto table = c.c ? jesd204c_lut() : jesd204b_lut();
    const auto found = std::find_if(table.begin(), table.end(),
                                    [&](const auto& e) { return e.modeNumber == c.number; });
    ASSERT_NE(found, table.end()) << c.number;
    EXPECT_EQ(std::tie(found->L, found->M, found->F, found->S, found->K, found->N, found->NP),
              std::tie(c.L, c.M, c.F, c.S, c.K, c.N, c.NP))
        << c.number;
    EXPECT_EQ(found->E, c.E) << c.number;
  }
}

TEST(GetJtxModeNumberTest, TheFlavourPicksTheTable) {
  struct Case {
    RxModeRow row;
    std::optional<std::string> expected;
  };
  // An empty string means the chosen table has no matching row, and nullopt is returned for a
  // flavour that is neither B nor C. The same L3 M12 row gives "8.00" under C but "" under B.
  // Under C, L1 M4 F16 S2 matches with K=16 and fails with K=32, so K is part of the key.
  const Case cases[] = {
      {rxRow("JESD204B", 4, 8, 4, 1, 32, 16), "10.00"},
      {rxRow("JESD204C", 1, 8, 16, 1, 32, 16), "0.00"},
      {rxRow("JESD204C", 3, 12, 8, 1, 32, 16), "8.00"},
      {rxRow("JESD204B", 3, 12, 8, 1, 32, 16), ""},
      {rxRow("JESD204B", 1, 4, 16, 2, 32, 16), "2.10"},
      {rxRow("JESD204C", 1, 4, 16, 2, 16, 16), "2.10"},
      {rxRow("JESD204C", 1, 4, 16, 2, 32, 16), ""},
      {rxRow("JESD204C", 2, 4, 6, 1, 128, 24), "30.01"},
      {rxRow("JESD204C", 1, 4, 12, 2, 64, 12), ""},
      {rxRow("H", 4, 8, 4, 1, 32, 16), std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(getJtxModeNumber(c.row), c.expected)
        << c.row.jesd204Mode << " L" << c.row.L << " M" << c.row.M << " K" << c.row.K;
}

}  // namespace
}  // namespace quillon
