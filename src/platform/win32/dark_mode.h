#pragma once

#include <windows.h>

#include "platform/win32/unique_handle.h"

namespace vexmira::win32 {

// The system's dark frame and dark control themes. Their libraries are loaded
// from the system folder when a window first turns dark, so a light program
// never loads them.
class DarkModeCalls {
 public:
  // A dark or the normal title bar, where Windows offers one; false where not.
  bool SetDarkTitleBar(HWND window, bool dark);
  // A control's dark theme ("DarkMode_Explorer", "DarkMode_CFD"), or its
  // normal one for nullptr. Nothing where the system has no such theme.
  void SetControlTheme(HWND control, const wchar_t* dark_theme);

 private:
  void Load();
  bool loaded_ = false;
  UniqueLibrary dwmapi_;
  UniqueLibrary uxtheme_;
  HRESULT(WINAPI* set_attribute_)(HWND, DWORD, LPCVOID, DWORD) = nullptr;
  HRESULT(WINAPI* set_theme_)(HWND, LPCWSTR, LPCWSTR) = nullptr;
};

// Whether the system's high-contrast setting is on.
bool HighContrastOn();

}  // namespace vexmira::win32
