#pragma once

#include <cstddef>
#include <optional>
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

}  // namespace vexmira
