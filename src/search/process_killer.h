#pragma once

#include <string>

#include "platform/processes.h"

namespace vexmira {

// The WQL query for processes whose image name is exactly `image_name`, as a
// double-quoted literal with \ and " escaped, so that any name stays inside it
// and an apostrophe needs no escape (which Wine's WQL would not understand).
std::string ProcessQueryFor(const std::string& image_name);

// Ends every running process with that image name. True when at least one was
// ended and the enumeration ran to its end without a WMI failure.
bool KillProcessesByName(ProcessControl& processes, const std::string& image_name);

}  // namespace vexmira
