/*
 * Checks that toText gives each LinkMode and JesdMode member its printed form, and that
 * string_lookup turns exactly those forms back into members. It also pins the type and value of
 * each lane-rate bound.
 */
#include "dialogue/enumerations.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

TEST(EnumerationsTest, PrintedFormsFollowTheMemberNames) {
  EXPECT_EQ(toText(LinkMode::SINGLE), "Single Link");
  EXPECT_EQ(toText(LinkMode::DUAL), "Dual Link");
  EXPECT_EQ(toText(LinkMode::SINGLE_AND_DUAL), "Single And Dual Link");
  EXPECT_EQ(toText(JesdMode::JESD204B), "JESD204B");
  EXPECT_EQ(toText(JesdMode::JESD204C), "JESD204C");
  EXPECT_EQ(toText(JesdMode::JESD204B_AND_JESD204C), "JESD204B AND JESD204C");
}

// These static_asserts show that toText and string_lookup both work in constant expressions.
static_assert(toText(LinkMode::SINGLE_AND_DUAL) == "Single And Dual Link");
static_assert(string_lookup<JesdMode>("JESD204C") == JesdMode::JESD204C);

TEST(EnumerationsTest, LookupFindsOnlyExactPrintedForms) {
  for (LinkMode mode : members<LinkMode>()) EXPECT_EQ(string_lookup<LinkMode>(toText(mode)), mode);
  for (JesdMode mode : members<JesdMode>()) EXPECT_EQ(string_lookup<JesdMode>(toText(mode)), mode);
  // Lookup is case- and whitespace-sensitive and limited to its own enum: a valid JesdMode text
  // gives nothing as a LinkMode, and the reverse holds too.
  for (const char* text : {"Single and Dual Link", "single link", "Dual Link ", "", "JESD204B"})
    EXPECT_FALSE(string_lookup<LinkMode>(text).has_value()) << text;
  for (const char* text : {"jesd204b", "H", "JESD204B ", "", "Dual Link"})
    EXPECT_FALSE(string_lookup<JesdMode>(text).has_value()) << text;
}

TEST(EnumerationsTest, LaneRateBoundsKeepTheirKinds) {
  // The minimum bounds are integers and the maximum bounds are doubles, so changing a type would
  // break these assertions.
  static_assert(std::is_same_v<decltype(MIN_204B_LR), const std::int64_t>);
  static_assert(std::is_same_v<decltype(MAX_204B_LR), const double>);
  static_assert(std::is_same_v<decltype(MIN_204C_LR), const std::int64_t>);
  static_assert(std::is_same_v<decltype(MAX_204C_LR), const double>);
  EXPECT_EQ(MIN_204B_LR, 1);
  EXPECT_EQ(MAX_204B_LR, 15.5);
  EXPECT_EQ(MIN_204C_LR, 6);
  EXPECT_EQ(MAX_204C_LR, 24.75);
}

}  // namespace
}  // namespace quillon
