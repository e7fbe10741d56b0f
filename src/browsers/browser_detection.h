#pragma once

#include <string>

#include "platform/registry.h"

namespace vexmira {

// Browsers are found through their App Paths entries under HKEY_LOCAL_MACHINE.
// The name is upper-cased and compared exactly, so " chrome" is not Chrome.

// True when the browser's key opens for reading; its values are not looked at.
// Knows CHROME, FIREFOX, EDGE and INTERNET EXPLORER only.
bool IsBrowserInstalled(Registry& registry, const std::string& name);

// The key's default value when it is a plain REG_SZ of at most 259 characters,
// up to its first NUL; otherwise "". Also knows OPERA and IE.
std::string GetBrowserPath(Registry& registry, const std::string& name);

}  // namespace vexmira
