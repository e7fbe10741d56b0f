#pragma once

#include <windows.h>

#include <string>

#include "platform/text.h"

namespace vexmira::win32 {

// wchar_t is UTF-16 on Windows, so the portable converters serve the W functions.
inline std::wstring Wide(const std::string& utf8) {
  const std::u16string units = Utf8ToUtf16(utf8);
  return std::wstring(units.begin(), units.end());
}

inline std::string Narrow(const std::wstring& wide) {
  return Utf16ToUtf8(std::u16string(wide.begin(), wide.end()));
}

}  // namespace vexmira::win32
