#pragma once

#include <string>
#include <vector>

namespace vexmira::testing {

// Splits the parameter part of a Windows command line into arguments by the
// documented rules of the C runtime (CommandLineToArgvW for the arguments after
// the program name):
// - arguments are separated by blanks and tabs outside quotes;
// - 2n backslashes followed by a quote give n backslashes and the quote toggles
//   quoting; 2n+1 backslashes followed by a quote give n backslashes and a
//   literal quote; backslashes not followed by a quote are literal;
// - inside quotes, "" gives a literal quote and keeps quoting on (the
//   post-2008 runtime rule).
std::vector<std::string> SplitWindowsArguments(const std::string& parameters);

}  // namespace vexmira::testing
