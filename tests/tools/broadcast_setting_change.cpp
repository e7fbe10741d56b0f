// Tells every top-level window that a setting changed, as Windows does after
// a change of the system's theme or of a policy.
//   broadcast_setting_change <area>     e.g. ImmersiveColorSet, Policy
// Exit code 0 once every window has had the message (or 5 s have passed for
// each that hangs), 1 when the broadcast failed.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR area, int) {
  DWORD_PTR answer = 0;
  return SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(area),
                             SMTO_ABORTIFHUNG, 5000, &answer) != 0
             ? 0
             : 1;
}
