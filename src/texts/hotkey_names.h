#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "texts/texts.h"

namespace vexmira {

// A hotkey's name as the program registers and logs it ("Ctrl+Alt+S", "Alt+I"),
// written as the language in use writes it (German "Strg+Alt+S"). Any other
// text is returned as it is.
std::string ShownHotkeyName(const Texts& texts, std::string_view name);

// Several of them, joined by the language's separator.
std::string ShownHotkeyNames(const Texts& texts, const std::vector<std::string>& names);

}  // namespace vexmira
