// Tells every top-level window that a setting changed, as Windows does when the
// user switches the app theme: WM_SETTINGCHANGE naming "ImmersiveColorSet", or
// the area given as the first argument.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR arguments, int) {
  const wchar_t* area = arguments != nullptr && *arguments != L'\0' ? arguments : L"ImmersiveColorSet";
  DWORD_PTR answer = 0;
  const LRESULT sent = SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0,
                                           reinterpret_cast<LPARAM>(area), SMTO_ABORTIFHUNG,
                                           5000, &answer);
  return sent != 0 ? 0 : 1;
}
