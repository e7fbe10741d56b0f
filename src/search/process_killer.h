#pragma once

#include <chrono>
#include <string>

#include "platform/processes.h"
#include "platform/report.h"

namespace vexmira {

// How long the process query may take, and how long the ended processes are
// given to be gone, each: the search waits for both on the UI thread.
inline constexpr std::chrono::milliseconds kProcessQueryLimit{3000};
inline constexpr std::chrono::milliseconds kProcessEndLimit{3000};

// The WQL query for processes whose image name is exactly `image_name`, as a
// double-quoted literal with \ and " escaped, so that any name stays inside it
// and an apostrophe needs no escape (which Wine's WQL would not understand).
std::string ProcessQueryFor(const std::string& image_name);

// Ends every running process with that image name and returns once they are
// gone, or after kProcessEndLimit. A query that failed or took longer than
// kProcessQueryLimit, and processes still there after the wait, are reported.
// True when at least one was ended and the enumeration ran to its end without
// a WMI failure.
bool KillProcessesByName(ProcessControl& processes, const std::string& image_name,
                         Reports& reports);

}  // namespace vexmira
