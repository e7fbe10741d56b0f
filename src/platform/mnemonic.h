#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vexmira {

// Where the underlined letter of a control's text is, as the system draws it:
// the character after the first & that is not part of a doubled && (which
// shows one &). Nothing when the text has none, or ends in a lone &.
template <typename Char>
std::optional<std::size_t> MnemonicOffset(std::basic_string_view<Char> text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != Char('&')) continue;
    if (i + 1 == text.size()) return std::nullopt;
    if (text[i + 1] != Char('&')) return i + 1;
    ++i;  // an ampersand shown as such
  }
  return std::nullopt;
}

// The text as the system shows it: the marker of the underlined letter gone,
// a doubled && shown as one &.
template <typename Char>
std::basic_string<Char> WithoutMnemonic(std::basic_string_view<Char> text) {
  std::basic_string<Char> shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == Char('&') && i + 1 < text.size()) ++i;
    else if (text[i] == Char('&')) continue;
    shown.push_back(text[i]);
  }
  return shown;
}

}  // namespace vexmira
