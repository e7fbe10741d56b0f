#include "platform/win32/reports_win32.h"

#include "platform/digits.h"
#include "platform/win32/unique_handle.h"
#include "platform/win32/wide.h"

namespace vexmira::win32 {
namespace {

std::string LocalTime() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  const auto two = [](WORD n) { return PaddedDigits(n, 2); };
  return PaddedDigits(now.wYear, 4) + "-" + two(now.wMonth) + "-" + two(now.wDay) + " " +
         two(now.wHour) + ":" + two(now.wMinute) + ":" + two(now.wSecond);
}

std::uint64_t FileSize(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return 0;
  return (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// Makes the folder and its parents; true when it exists afterwards.
bool MakeFolder(const std::wstring& folder) {
  if (folder.empty()) return false;
  const DWORD attributes = GetFileAttributesW(folder.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  const auto slash = folder.find_last_of(L"\\/");
  if (slash != std::wstring::npos && slash > 2) MakeFolder(folder.substr(0, slash));
  return CreateDirectoryW(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

}  // namespace

void Win32Reports::Report(std::string_view where, std::string_view what) {
  const std::string line = std::string(where) + ": " + std::string(what);
  OutputDebugStringW(Wide("Vexmira: " + line + "\n").c_str());
  if (!file_.empty()) Append(LocalTime() + " " + line + "\r\n");
}

bool Win32Reports::WriteToFile(const std::wstring& path, std::uint64_t cap) {
  const auto slash = path.find_last_of(L"\\/");
  if (slash == std::wstring::npos || !MakeFolder(path.substr(0, slash))) return false;
  file_ = path;
  cap_ = cap;
  return true;
}

void Win32Reports::Append(const std::string& line) {
  if (FileSize(file_) + line.size() > cap_)
    MoveFileExW(file_.c_str(), (file_ + L".old").c_str(), MOVEFILE_REPLACE_EXISTING);
  // Opened for each line and shared, so another program may read or delete it meanwhile.
  UniqueFile file(CreateFileW(file_.c_str(), FILE_APPEND_DATA,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return;  // nowhere left to tell of it: the debugger has the line
  DWORD written = 0;
  WriteFile(file.get(), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

std::wstring DefaultLogFile() {
  wchar_t buffer[MAX_PATH];
  const DWORD n = GetEnvironmentVariableW(L"LOCALAPPDATA", buffer, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return {};
  return std::wstring(buffer, n) + L"\\Vexmira\\vexmira.log";
}

}  // namespace vexmira::win32
