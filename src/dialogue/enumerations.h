// The dialogue's closed vocabularies (link modes, JESD204 flavours), their
// printed forms and look-up, and the lane-rate bounds of each flavour.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quillon {

/// Which link modes a direction includes.
enum class LinkMode { SINGLE = 1, DUAL = 2, SINGLE_AND_DUAL = 3 };

/// Which JESD204 flavours a run includes.
enum class JesdMode { JESD204B = 1, JESD204C = 2, JESD204B_AND_JESD204C = 3 };

/// Members in declaration order: the order the questions offer them in.
template <class E>
constexpr auto members();
template <>
constexpr auto members<LinkMode>() {
  return std::array{LinkMode::SINGLE, LinkMode::DUAL, LinkMode::SINGLE_AND_DUAL};
}
template <>
constexpr auto members<JesdMode>() {
  return std::array{JesdMode::JESD204B, JesdMode::JESD204C, JesdMode::JESD204B_AND_JESD204C};
}

/// Printed forms: "Single Link", "Dual Link", "Single And Dual Link".
constexpr std::string_view toText(LinkMode mode) {
  switch (mode) {
    case LinkMode::SINGLE:
      return "Single Link";
    case LinkMode::DUAL:
      return "Dual Link";
    case LinkMode::SINGLE_AND_DUAL:
      return "Single And Dual Link";
  }
  return {};
}

/// Printed forms: "JESD204B", "JESD204C", "JESD204B AND JESD204C"; the first
/// two are the texts the catalogues mark their rows' flavours with.
constexpr std::string_view toText(JesdMode mode) {
  switch (mode) {
    case JesdMode::JESD204B:
      return "JESD204B";
    case JesdMode::JESD204C:
      return "JESD204C";
    case JesdMode::JESD204B_AND_JESD204C:
      return "JESD204B AND JESD204C";
  }
  return {};
}

/// The member whose printed form is exactly `text`, or nothing. Shared by both
/// enumerations; it searches only the members of E.
template <class E>
constexpr std::optional<E> string_lookup(std::string_view text) {
  for (E member : members<E>()) {
    // Compared in line: every filter asks this of every row, and the texts are short.
    const std::string_view form = toText(member);
    if (form.size() != text.size()) continue;
    std::size_t i = 0;
    while (i < form.size() && form[i] == text[i]) ++i;
    if (i == form.size()) return member;
  }
  return std::nullopt;
}

// Lane-rate bounds in Gbps; both ends of each range are valid.
inline constexpr std::int64_t MIN_204B_LR = 1;
inline constexpr double MAX_204B_LR = 15.5;
inline constexpr std::int64_t MIN_204C_LR = 6;
inline constexpr double MAX_204C_LR = 24.75;

}  // namespace quillon
