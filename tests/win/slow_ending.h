#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "wine_support.h"

namespace vexmira::test {

// A copy of tests/tools/slowend.exe, named as the test likes, that ends
// `delay_ms` after it is asked to. Started and ready to be asked; check started().
ChildProcess StartSlowEnding(const TempDir& folder, const std::wstring& name, DWORD delay_ms);

// Asks a slowend process to end: the ending step the Wine tests give
// Win32ProcessControl instead of TerminateProcess. False when the process is
// no slowend that is ready.
bool AskToEnd(HANDLE process);

// When the process ended, in nanoseconds since 1970 (the recorder's clock);
// 0 while it runs.
std::uint64_t ExitTimeNs(HANDLE process);

}  // namespace vexmira::test
