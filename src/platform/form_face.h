#pragma once

#include <string_view>

namespace vexmira {

// The face every form is declared with (FontSpec's default).
inline constexpr std::string_view kDeclaredFace = "MS Sans Serif";

// Lower-case ASCII letter of a language tag; tags are ASCII.
constexpr char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The face the forms' texts are drawn in instead of the declared one for a
// language ("ja", "ja-JP"), or "" to keep the declared face.
// "MS Sans Serif" is a bitmap font: the system links no other font to it, so a
// Japanese text in it shows empty boxes wherever the system's code page is not
// Japanese. "Yu Gothic UI" is Windows' own Japanese interface face, with Latin
// letters of its own, and ships with every Windows 10 and 11 (Meiryo UI and
// MS UI Gothic may be an optional feature there).
constexpr std::string_view FormFaceFor(std::string_view language) {
  const std::string_view primary = language.substr(0, language.find_first_of("-_"));
  if (primary.size() == 2 && LowerAscii(primary[0]) == 'j' && LowerAscii(primary[1]) == 'a')
    return "Yu Gothic UI";
  return {};
}

// The face a font declared with `declared` is made with when the forms draw
// in `instead` ("": as declared). Only the declared default gives way: a face
// chosen for one control on purpose stays.
constexpr std::string_view FaceShown(std::string_view declared, std::string_view instead) {
  return !instead.empty() && declared == kDeclaredFace ? instead : declared;
}

}  // namespace vexmira
