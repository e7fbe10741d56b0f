#include "platform/win32/window_activation_win32.h"

#include <windows.h>

namespace vexmira::win32 {

void Win32WindowActivation::Restore(WindowId window) {
  const HWND hwnd = reinterpret_cast<HWND>(window);
  if (IsIconic(hwnd) || IsZoomed(hwnd)) ShowWindow(hwnd, SW_RESTORE);
}

void Win32WindowActivation::BringToForeground(WindowId window) {
  SetForegroundWindow(reinterpret_cast<HWND>(window));
}

}  // namespace vexmira::win32
