// Tells whether a program's window answers its messages while a test does something to it:
//   answer_probe <window class> <folder> <milliseconds> <answer within ms>
// Finds the top-level window of that class (for up to 20 s), creates <folder>\ready,
// waits (up to a minute) for <folder>\go, then for <milliseconds> sends it WM_NULL every
// 20 ms with SendMessageTimeout, each allowed <answer within> ms, and writes
// <folder>\result: {"asked": n, "unanswered": n, "slowest_ms": n}.
// Exit code 0: every message was answered in time; 1: some were not; 2: bad arguments;
// 3: no such window, no go, or the files could not be made.
#include <windows.h>

#include <shellapi.h>

#include <cwchar>
#include <string>

#include "platform/win32/unique_handle.h"

namespace {

bool Exists(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool Write(const std::wstring& path, const std::string& text) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool wrote =
      WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
  return wrote && written == text.size();
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  int argc = 0;
  const vexmira::win32::UniqueArgv argv(CommandLineToArgvW(GetCommandLineW(), &argc));
  if (!argv || argc != 5) return 2;
  const wchar_t* window_class = argv.get()[1];
  const std::wstring folder = argv.get()[2];
  const ULONGLONG span = std::wcstoull(argv.get()[3], nullptr, 10);
  const UINT within = static_cast<UINT>(std::wcstoul(argv.get()[4], nullptr, 10));

  HWND window = nullptr;
  for (int tries = 0; tries < 2000 && window == nullptr; ++tries) {
    window = FindWindowW(window_class, nullptr);
    if (window == nullptr) Sleep(10);
  }
  if (window == nullptr || !Write(folder + L"\\ready", "")) return 3;
  for (int tries = 0; tries < 30000 && !Exists(folder + L"\\go"); ++tries) Sleep(2);
  if (!Exists(folder + L"\\go")) return 3;

  int asked = 0;
  int unanswered = 0;
  ULONGLONG slowest = 0;
  const ULONGLONG end = GetTickCount64() + span;
  while (GetTickCount64() < end) {
    const ULONGLONG sent = GetTickCount64();
    DWORD_PTR answer = 0;
    ++asked;
    if (SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, within, &answer) == 0) ++unanswered;
    const ULONGLONG took = GetTickCount64() - sent;
    if (took > slowest) slowest = took;
    Sleep(20);
  }
  const std::string result = "{\"asked\": " + std::to_string(asked) +
                             ", \"unanswered\": " + std::to_string(unanswered) +
                             ", \"slowest_ms\": " + std::to_string(slowest) + "}\n";
  if (!Write(folder + L"\\result", result)) return 3;
  return unanswered == 0 ? 0 : 1;
}
