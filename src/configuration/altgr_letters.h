#pragma once

#include <string>
#include <vector>

#include "platform/keyboard_layout.h"
#include "texts/texts.h"

namespace vexmira {

// A hotkey letter as stored: its first character, A-Z upper-cased; 0 for anything else.
char HotkeyLetterOf(const std::string& text);

// Says which of the hotkey letters (as typed in their boxes) AltGr uses on the
// layout, with the character each would stop typing; empty when none does.
std::string AltGrWarning(const Texts& texts, KeyboardLayout& layout, const std::vector<std::string>& letters);

}  // namespace vexmira
