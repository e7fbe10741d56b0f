// Tells whether a system-wide hotkey is free: tries to register Ctrl+Alt+argv[1]
// (one letter or digit) and releases it again. Exit code 0: it was free (no
// program holds it); 1: another program holds it; 2: bad arguments.
#include <windows.h>

#include <cwctype>

int wmain(int argc, wchar_t** argv) {
  if (argc != 2 || argv[1][0] == L'\0' || argv[1][1] != L'\0') return 2;
  const UINT key = static_cast<UINT>(std::towupper(argv[1][0]));
  if (!RegisterHotKey(nullptr, 1, MOD_CONTROL | MOD_ALT, key)) return 1;
  UnregisterHotKey(nullptr, 1);
  return 0;
}
