// Keeps the clipboard busy across a moment another program reaches for it.
//   clipbusy <held-marker> <watch-file> <milliseconds>
// Has clipholder (beside this program) open the clipboard, creates <held-marker>
// once it is open, then keeps it open until <watch-file> is not empty, plus the
// given milliseconds. Exit code: clipholder's (0 after holding), 3 when the
// marker cannot be made, 2 on bad arguments.
#include <windows.h>
#include <shellapi.h>

#include <cwchar>
#include <string>

#include "platform/win32/unique_handle.h"

namespace {

using vexmira::win32::UniqueArgv;
using vexmira::win32::UniqueKernelHandle;

std::wstring Beside(const std::wstring& name) {
  std::wstring self(32768, L'\0');
  const DWORD n = GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()));
  self.resize(n);
  return self.substr(0, self.rfind(L'\\') + 1) + name;
}

bool FileHasData(const wchar_t* path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  return GetFileAttributesExW(path, GetFileExInfoStandard, &data) &&
         (data.nFileSizeLow != 0 || data.nFileSizeHigh != 0);
}

bool MakeFile(const wchar_t* path) {
  const HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  int argc = 0;
  const UniqueArgv argv(CommandLineToArgvW(GetCommandLineW(), &argc));
  if (!argv || argc != 4) return 2;
  const wchar_t* marker = argv.get()[1];
  const wchar_t* watched = argv.get()[2];
  const DWORD extra_ms = static_cast<DWORD>(std::wcstoul(argv.get()[3], nullptr, 10));

  const std::wstring tag = std::to_wstring(GetCurrentProcessId());
  const std::wstring ready_name = L"vexmira-clipbusy-ready-" + tag;
  const std::wstring release_name = L"vexmira-clipbusy-release-" + tag;
  const UniqueKernelHandle ready(CreateEventW(nullptr, TRUE, FALSE, ready_name.c_str()));
  const UniqueKernelHandle release(CreateEventW(nullptr, TRUE, FALSE, release_name.c_str()));
  if (!ready || !release) return 2;

  std::wstring command = L"\"" + Beside(L"clipholder.exe") + L"\" \"" + ready_name + L"\" \"" +
                         release_name + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &info))
    return 2;
  const UniqueKernelHandle holder(info.hProcess);
  const UniqueKernelHandle thread(info.hThread);

  const HANDLE started[] = {ready.get(), holder.get()};
  if (WaitForMultipleObjects(2, started, FALSE, INFINITE) != WAIT_OBJECT_0) {
    DWORD code = 2;
    GetExitCodeProcess(holder.get(), &code);
    return static_cast<int>(code);
  }
  if (!MakeFile(marker)) {
    SetEvent(release.get());
    return 3;
  }
  while (!FileHasData(watched)) Sleep(2);
  Sleep(extra_ms);
  SetEvent(release.get());
  WaitForSingleObject(holder.get(), INFINITE);
  DWORD code = 2;
  GetExitCodeProcess(holder.get(), &code);
  return static_cast<int>(code);
}
