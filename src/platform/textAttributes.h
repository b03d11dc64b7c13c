// Colour as a Windows console without virtual-terminal mode shows it: by the
// text attributes of what is written next, around the user's own.
#pragma once

#include <cstdint>

#include "platform/textColour.h"

namespace quillon {

// The foreground bits of a console text attribute word; the other bits
// (background, underline and the like) are the user's and stay as they are.
inline constexpr std::uint16_t kForegroundBlue = 0x0001;
inline constexpr std::uint16_t kForegroundGreen = 0x0002;
inline constexpr std::uint16_t kForegroundRed = 0x0004;
inline constexpr std::uint16_t kForegroundIntensity = 0x0008;

/// The attributes that show `colour` over the user's own: Default is the
/// user's own, Green and Red replace only the foreground.
std::uint16_t textAttributes(TextColour colour, std::uint16_t userAttributes);

}  // namespace quillon
