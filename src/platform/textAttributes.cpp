/*
 * Builds the console attribute word for a colour by replacing only the foreground bits of the
 * user's own word, so background and other bits stay as the user set them.
 */
#include "platform/textAttributes.h"

namespace quillon {

std::uint16_t textAttributes(TextColour colour, std::uint16_t userAttributes) {
  constexpr std::uint16_t kForeground =
      kForegroundBlue | kForegroundGreen | kForegroundRed | kForegroundIntensity;
  const auto withForeground = [&](std::uint16_t foreground) {
    // The intensity bit is cleared too, so colours are never bright; for example, user 0x0017 with
    // Green gives 0x0012.
    return static_cast<std::uint16_t>((userAttributes & ~kForeground) | foreground);
  };
  switch (colour) {
    case TextColour::Green:
      return withForeground(kForegroundGreen);
    case TextColour::Red:
      return withForeground(kForegroundRed);
    case TextColour::Default:
      break;
  }
  // Default, like any other value, returns the user's word unchanged.
  return userAttributes;
}

}  // namespace quillon
