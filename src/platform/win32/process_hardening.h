#pragma once

#include <string>
#include <vector>

namespace vexmira::win32 {

// Keeps code from the folders users keep files in out of the process: a copy
// started from Downloads must not load a DLL that happens to lie beside it.
// Call first, before any library is loaded on demand (delay-loaded ones
// included). Answers a line for each protection that Windows refused, for the
// log once it is open; the program runs on without it.
std::vector<std::string> HardenProcess();

}  // namespace vexmira::win32
