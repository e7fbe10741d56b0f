// A DLL that stands in for one an attacker would lay beside a program: the e2e tests
// copy it under the name of a system DLL next to the program under test. Loaded, it
// leaves its mark, an empty file at the path in PLANTED_LIBRARY_MARK, and does nothing else.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason != DLL_PROCESS_ATTACH) return TRUE;
  wchar_t mark[MAX_PATH];
  const DWORD length = GetEnvironmentVariableW(L"PLANTED_LIBRARY_MARK", mark, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return TRUE;
  const HANDLE file = CreateFileW(mark, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  return TRUE;
}
