// A tiny always-present Wine window for the end-to-end tests. Wine turns X key
// events into Windows input (and so into WM_HOTKEY) only when they reach one of
// its own X windows; a program whose windows are all hidden has none, so the
// tests send its hotkeys here. The window never takes the foreground.
#include <windows.h>

#include "tool_window.h"

namespace {

constexpr wchar_t kClass[] = L"VexmiraKeySink";
constexpr int kSize = 16;

LRESULT CALLBACK SinkProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  if (!RegisterToolWindowClass(instance, kClass, SinkProc, COLOR_WINDOW)) return 1;

  // Bottom-right corner, out of the way of the windows the tests look at.
  const int x = GetSystemMetrics(SM_CXSCREEN) - kSize;
  const int y = GetSystemMetrics(SM_CYSCREEN) - kSize;
  HWND window = CreateWindowExW(WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, kClass, L"e2e key sink",
                                WS_POPUP, x, y, kSize, kSize, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  ShowWindow(window, SW_SHOWNOACTIVATE);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}
