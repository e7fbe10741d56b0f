#pragma once

#include <windows.h>

#include <string>

namespace vexmira::testing {

// A fresh folder under %TEMP% whose name holds a blank; removed with its files.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::wstring& stem) {
    wchar_t temp[MAX_PATH + 1];
    const DWORD n = GetTempPathW(MAX_PATH + 1, temp);
    path_ = std::wstring(temp, n) + stem + L" " + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(path_.c_str(), nullptr);
  }
  ~ScratchFolder() {
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((path_ + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
      do {
        DeleteFileW((path_ + L"\\" + found.cFileName).c_str());
      } while (FindNextFileW(search, &found));
      FindClose(search);
    }
    RemoveDirectoryW(path_.c_str());
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::wstring& path() const { return path_; }

 private:
  std::wstring path_;
};

// The helper programs are built next to the test program, in "tools".
inline std::wstring ToolPath(const std::wstring& name) {
  wchar_t self[MAX_PATH * 4];
  const DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH * 4);
  const std::wstring path(self, n);
  return path.substr(0, path.rfind(L'\\')) + L"\\tools\\" + name;
}

}  // namespace vexmira::testing
