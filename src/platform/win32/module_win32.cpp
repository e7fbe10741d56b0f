#include "platform/win32/module_win32.h"

#include <windows.h>

#include "platform/win32/wide.h"

namespace vexmira::win32 {

std::string Win32Module::ExecutablePath() {
  // Grow the buffer until the whole path fits: paths may exceed MAX_PATH.
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (n == 0) return {};
    if (n < buffer.size()) {
      buffer.resize(n);
      return Narrow(buffer);
    }
    if (buffer.size() >= 32768) return {};
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace vexmira::win32
