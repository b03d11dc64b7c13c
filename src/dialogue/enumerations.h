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

namespace detail {

/// A printed form, derived from a member's name while the program compiles.
struct PrintedForm {
  std::array<char, 32> text{};
  std::size_t size = 0;
  constexpr void append(char c) { text[size++] = c; }
  constexpr std::string_view view() const { return {text.data(), size}; }
};

// Each word of the name capitalised, the rest lower case, then " Link":
// SINGLE_AND_DUAL is "Single And Dual Link".
consteval PrintedForm linkModeForm(std::string_view name) {
  PrintedForm form;
  bool wordStart = true;
  for (char c : name) {
    if (c == '_') {
      form.append(' ');
      wordStart = true;
      continue;
    }
    const bool upper = c >= 'A' && c <= 'Z';
    form.append(!wordStart && upper ? static_cast<char>(c - 'A' + 'a') : c);
    wordStart = false;
  }
  for (char c : std::string_view(" Link")) form.append(c);
  return form;
}

// The name with blanks for underscores: "JESD204B AND JESD204C".
consteval PrintedForm jesdModeForm(std::string_view name) {
  PrintedForm form;
  for (char c : name) form.append(c == '_' ? ' ' : c);
  return form;
}

inline constexpr PrintedForm kSingle = linkModeForm("SINGLE");
inline constexpr PrintedForm kDual = linkModeForm("DUAL");
inline constexpr PrintedForm kSingleAndDual = linkModeForm("SINGLE_AND_DUAL");
inline constexpr PrintedForm kJesd204B = jesdModeForm("JESD204B");
inline constexpr PrintedForm kJesd204C = jesdModeForm("JESD204C");
inline constexpr PrintedForm kJesd204BAndC = jesdModeForm("JESD204B_AND_JESD204C");

}  // namespace detail

/// Printed forms: "Single Link", "Dual Link", "Single And Dual Link".
constexpr std::string_view toText(LinkMode mode) {
  switch (mode) {
    case LinkMode::SINGLE: return detail::kSingle.view();
    case LinkMode::DUAL: return detail::kDual.view();
    case LinkMode::SINGLE_AND_DUAL: return detail::kSingleAndDual.view();
  }
  return {};
}

/// Printed forms: "JESD204B", "JESD204C", "JESD204B AND JESD204C"; the first
/// two are the texts the catalogues mark their rows' flavours with.
constexpr std::string_view toText(JesdMode mode) {
  switch (mode) {
    case JesdMode::JESD204B: return detail::kJesd204B.view();
    case JesdMode::JESD204C: return detail::kJesd204C.view();
    case JesdMode::JESD204B_AND_JESD204C: return detail::kJesd204BAndC.view();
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
