// A program with a text box whose whole text is selected, for the selection
// hotkey's tests: it answers Ctrl+C as any program with a selection does.
//   selectionsource <selected text> [<text to put on the clipboard first>]
// Its window is titled "e2e selection source".
#include <windows.h>
#include <shellapi.h>

#include "platform/win32/unique_handle.h"
#include "tool_window.h"

namespace {

constexpr wchar_t kClass[] = L"VexmiraSelectionSource";
HWND g_edit = nullptr;  // the one text box; only this tiny test program keeps it here

LRESULT CALLBACK SourceProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ACTIVATE:
      if (LOWORD(wparam) != WA_INACTIVE && g_edit != nullptr) SetFocus(g_edit);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

bool PutOnClipboard(HWND owner, const wchar_t* text) {
  const size_t bytes = (wcslen(text) + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (memory == nullptr) return false;
  memcpy(GlobalLock(memory), text, bytes);
  GlobalUnlock(memory);
  if (!OpenClipboard(owner)) return false;
  EmptyClipboard();
  const bool placed = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  CloseClipboard();
  if (!placed) GlobalFree(memory);
  return placed;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  int argc = 0;
  const vexmira::win32::UniqueArgv argv(CommandLineToArgvW(GetCommandLineW(), &argc));
  if (!argv || argc < 2 || argc > 3) return 2;

  if (!RegisterToolWindowClass(instance, kClass, SourceProc, COLOR_BTNFACE)) return 1;
  HWND window = CreateWindowExW(0, kClass, L"e2e selection source", WS_OVERLAPPEDWINDOW, 40, 400,
                                420, 120, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 1;
  g_edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", argv.get()[1],
                           WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL | ES_NOHIDESEL, 10,
                           10, 380, 24, window, nullptr, instance, nullptr);
  if (g_edit == nullptr) return 1;
  if (argc == 3 && !PutOnClipboard(window, argv.get()[2])) return 1;
  ShowWindow(window, SW_SHOW);
  SetFocus(g_edit);
  SendMessageW(g_edit, EM_SETSEL, 0, -1);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
