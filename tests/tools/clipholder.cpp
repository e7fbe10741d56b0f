// Holds the clipboard open, as a busy program would.
//   clipholder <ready-event> <milliseconds>     hold that long
//   clipholder <ready-event> <release-event>    hold until the event is set (at most a minute)
// The ready event (created by the caller) is set once the clipboard is open.
// Exit code 0 after holding, 1 when the clipboard could not be opened.
#include <windows.h>
#include <shellapi.h>

#include <cwchar>
#include <cwctype>

#include "platform/win32/unique_handle.h"

namespace {

using vexmira::win32::UniqueArgv;
using vexmira::win32::UniqueKernelHandle;

bool IsNumber(const wchar_t* text) {
  if (*text == L'\0') return false;
  for (; *text != L'\0'; ++text)
    if (!std::iswdigit(*text)) return false;
  return true;
}

struct WindowTraits {
  using Handle = HWND;
  static Handle Null() { return nullptr; }
  static void Close(Handle h) { DestroyWindow(h); }
};

bool OpenClipboardWithin(HWND owner, DWORD ms) {
  const ULONGLONG deadline = GetTickCount64() + ms;
  while (!OpenClipboard(owner)) {
    if (GetTickCount64() >= deadline) return false;
    Sleep(5);
  }
  return true;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  int argc = 0;
  const UniqueArgv argv(CommandLineToArgvW(GetCommandLineW(), &argc));
  if (!argv || argc != 3) return 2;
  const wchar_t* ready_name = argv.get()[1];
  const wchar_t* hold = argv.get()[2];
  const UniqueKernelHandle ready(OpenEventW(EVENT_MODIFY_STATE, FALSE, ready_name));
  const bool timed = IsNumber(hold);
  const DWORD hold_ms = timed ? static_cast<DWORD>(std::wcstoul(hold, nullptr, 10)) : 60000;
  const UniqueKernelHandle release(timed ? nullptr : OpenEventW(SYNCHRONIZE, FALSE, hold));
  if (!ready || (!timed && !release)) return 2;

  // Opened for a window, as a real program does: Wine lets a second opener
  // without a window in when the holder has none either.
  const vexmira::win32::UniqueHandle<WindowTraits> owner(
      CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
  if (!owner) return 2;
  if (!OpenClipboardWithin(owner.get(), 10000)) return 1;
  SetEvent(ready.get());
  if (timed) Sleep(hold_ms);
  else WaitForSingleObject(release.get(), hold_ms);
  CloseClipboard();
  return 0;
}
