#pragma once

#include <string>

namespace vexmira {

// The text after the last backslash of a path; the whole text when it has
// none. "C:\dir\" gives "". Only the backslash separates.
std::string GetFileName(const std::string& path);

}  // namespace vexmira
