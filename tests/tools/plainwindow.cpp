// A plain Win32 window with two buttons (OK, the default, and Other), driven by IsDialogMessage as a dialog
// is: the yardstick for how the test environment delivers keys to a new window.
// Titled "e2e plain window". Exit code 0 after Esc, 3 after Enter, 4 when closed otherwise.
#include <windows.h>

#include "tool_window.h"

namespace {

constexpr wchar_t kClass[] = L"VexmiraPlainWindow";
int g_exit_code = 4;  // only this tiny test program keeps its answer here

LRESULT CALLBACK PlainProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wparam) == IDCANCEL || LOWORD(wparam) == IDOK) {
        g_exit_code = LOWORD(wparam) == IDCANCEL ? 0 : 3;
        DestroyWindow(window);
      }
      return 0;
    case DM_GETDEFID:
      return MAKELRESULT(IDOK, DC_HASDEFID);
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  if (!RegisterToolWindowClass(instance, kClass, PlainProc, COLOR_BTNFACE)) return 1;
  HWND window = CreateWindowExW(WS_EX_DLGMODALFRAME, kClass, L"e2e plain window",
                                WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 200, 200, 300, 150,
                                nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 1;
  HWND ok = CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                            100, 60, 90, 26, window, reinterpret_cast<HMENU>(IDOK), instance, nullptr);
  // A second button for Tab to move to; clicking it does nothing.
  CreateWindowExW(0, L"BUTTON", L"Other", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 100,
                  92, 90, 26, window, reinterpret_cast<HMENU>(100), instance, nullptr);
  ShowWindow(window, SW_SHOW);
  SetFocus(ok);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageW(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return g_exit_code;
}
