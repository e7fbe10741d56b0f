#include "platform/win32/clock_win32.h"

#include <windows.h>

namespace vexmira::win32 {

std::chrono::milliseconds Win32Clock::Now() {
  return std::chrono::milliseconds(GetTickCount64());
}

}  // namespace vexmira::win32
