#include "platform/win32/launcher_win32.h"

#include <windows.h>

#include <memory>

#include "platform/win32/wide.h"

namespace vexmira::win32 {
namespace {

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

}  // namespace

bool Win32Launcher::Start(const std::string& command_line, ShowCommand show) {
  // CreateProcessW may write into the command line, so it gets its own copy.
  std::wstring command = Wide(command_line);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = static_cast<WORD>(show);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return false;
  }
  // Nobody waits for the program; only our handles to it go.
  UniqueHandle process_handle(process.hProcess);
  UniqueHandle thread_handle(process.hThread);
  return true;
}

bool Win32Launcher::FileExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace vexmira::win32
