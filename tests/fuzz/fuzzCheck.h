// What the fuzz targets share: a property that fails ends the run as a crash,
// so libFuzzer keeps the input; answers as the conversions see them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace quillon::fuzz {

inline void require(bool holds, const char* property, std::string_view input) {
  if (holds) return;
  std::fprintf(stderr, "property does not hold: %s\ninput (%zu bytes): %.200s\n", property,
               input.size(), std::string(input).c_str());
  std::abort();
}

/// The answer without the white space that the conversions set aside.
inline std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

/// Whether every underscore of `text` stands between two digits.
inline bool underscoresBetweenDigits(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '_' &&
        !(i > 0 && isDigit(text[i - 1]) && i + 1 < text.size() && isDigit(text[i + 1])))
      return false;
  return true;
}

/// Checks an answer's bytes as they come, and then spelled in `alphabet` (each
/// byte one of its characters), so that most inputs are also near misses of an
/// accepted answer rather than noise.
template <class Check>
void checkAnswer(const std::uint8_t* data, std::size_t size, std::string_view alphabet,
                 Check check) {
  check(std::string_view(reinterpret_cast<const char*>(data), size));
  std::string spelled(size, ' ');
  for (std::size_t i = 0; i < size; ++i) spelled[i] = alphabet[data[i] % alphabet.size()];
  check(spelled);
}

}  // namespace quillon::fuzz
