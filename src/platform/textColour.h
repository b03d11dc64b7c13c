// The colours that the console's colour codes stand for, shared by the
// console, which reads the codes, and the platform, which may show them.
#pragma once

namespace quillon {

/// The colour of the text written next.
enum class TextColour { Default, Green, Red };

}  // namespace quillon
