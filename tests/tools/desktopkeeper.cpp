// Keeps Wine's desktop process in use for a whole test session. Without a user
// the desktop closes ~10 s after each test, and the next test starts it anew:
// it then inherits that test's output pipe and ctest waits for it to exit.
//   desktopkeeper [ready-file]   creates ready-file once the desktop is up
// Started by wine_session_start; ended with the wineserver.
#include <windows.h>
#include <shellapi.h>

#include "platform/win32/unique_handle.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  GetDesktopWindow();  // connects this process to the desktop, starting it if needed
  int argc = 0;
  const vexmira::win32::UniqueArgv argv(CommandLineToArgvW(GetCommandLineW(), &argc));
  if (argv && argc > 1) {
    vexmira::win32::UniqueKernelHandle ready(CreateFileW(argv.get()[1], GENERIC_WRITE, 0, nullptr,
                                                         CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (ready.get() == INVALID_HANDLE_VALUE) ready.release();
  }
  Sleep(INFINITE);
  return 0;
}
