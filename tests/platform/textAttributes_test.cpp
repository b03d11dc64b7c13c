/*
 * Checks that textAttributes changes only the foreground colour bits of the user's console
 * attributes. The background and underline bits survive, and Default returns the user's attributes
 * unchanged.
 */
#include "platform/textAttributes.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

TEST(TextAttributesTest, ColourReplacesOnlyTheForegroundAndDefaultIsTheUsersOwn) {
  // Yellow on blue, underlined: attributes of the user's own choosing.
  constexpr std::uint16_t kBlueBackground = 0x0010;
  constexpr std::uint16_t kUnderline = 0x8000;
  constexpr std::uint16_t user =
      kUnderline | kBlueBackground | kForegroundRed | kForegroundGreen | kForegroundIntensity;
  struct Case {
    TextColour colour;
    std::uint16_t attributes;
  };
  // Green and Red clear kForegroundIntensity along with the other colour bits, so intensity counts
  // as part of the foreground.
  const Case cases[] = {
      {TextColour::Default, user},
      {TextColour::Green, kUnderline | kBlueBackground | kForegroundGreen},
      {TextColour::Red, kUnderline | kBlueBackground | kForegroundRed},
  };
  for (const Case& c : cases)
    EXPECT_EQ(textAttributes(c.colour, user), c.attributes) << static_cast<int>(c.colour);
}

}  // namespace
}  // namespace quillon
