#include "wine_support.h"

#include <cstring>
#include <vector>

#include "platform/win32/wide.h"

#ifndef VEXMIRA_TOOLS_DIR
#error "VEXMIRA_TOOLS_DIR must name the folder of the helper programs"
#endif

namespace vexmira::test {

using win32::Narrow;
using win32::UniqueHGlobal;
using win32::UniqueKernelHandle;
using win32::Wide;

std::wstring WindowsPathOf(const std::string& unix_path) {
  std::wstring path = L"Z:" + Wide(unix_path);
  for (wchar_t& c : path)
    if (c == L'/') c = L'\\';
  return path;
}

std::wstring ToolPath(const std::wstring& exe_name) {
  return WindowsPathOf(VEXMIRA_TOOLS_DIR) + L"\\" + exe_name;
}

TempDir::TempDir() {
  wchar_t base[MAX_PATH + 1] = {};
  GetTempPathW(MAX_PATH + 1, base);
  LARGE_INTEGER counter{};
  for (int attempt = 0; attempt < 100; ++attempt) {
    QueryPerformanceCounter(&counter);
    std::wstring candidate = std::wstring(base) + L"vexmira-win-" +
                             std::to_wstring(GetCurrentProcessId()) + L"-" +
                             std::to_wstring(counter.QuadPart + attempt);
    if (CreateDirectoryW(candidate.c_str(), nullptr)) {
      path_ = std::move(candidate);
      return;
    }
  }
}

namespace {

struct FindTraits {
  using Handle = HANDLE;
  static Handle Null() { return INVALID_HANDLE_VALUE; }
  static void Close(Handle h) { FindClose(h); }
};

}  // namespace

TempDir::~TempDir() {
  if (path_.empty()) return;
  WIN32_FIND_DATAW entry{};
  const win32::UniqueHandle<FindTraits> search(FindFirstFileW((path_ + L"\\*").c_str(), &entry));
  if (search) {
    do {
      if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        DeleteFileW(File(entry.cFileName).c_str());
    } while (FindNextFileW(search.get(), &entry));
  }
  RemoveDirectoryW(path_.c_str());
}

ChildProcess::ChildProcess(const std::wstring& exe, const std::wstring& args) {
  std::wstring command_line = L"\"" + exe + L"\"";
  if (!args.empty()) command_line += L" " + args;
  std::vector<wchar_t> buffer(command_line.begin(), command_line.end());
  buffer.push_back(L'\0');
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (!CreateProcessW(exe.c_str(), buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &info))
    return;
  CloseHandle(info.hThread);
  process_.reset(info.hProcess);
  pid_ = info.dwProcessId;
}

ChildProcess::~ChildProcess() {
  if (process_ && running()) {
    TerminateProcess(process_.get(), 1);
    WaitForSingleObject(process_.get(), 5000);
  }
}

bool ChildProcess::running() const {
  return process_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT;
}

bool ChildProcess::WaitForExit(DWORD deadline_ms) const {
  return process_ && WaitForSingleObject(process_.get(), deadline_ms) == WAIT_OBJECT_0;
}

std::optional<DWORD> ChildProcess::exit_code() const {
  DWORD code = 0;
  if (!process_ || !GetExitCodeProcess(process_.get(), &code) || code == STILL_ACTIVE) return std::nullopt;
  return code;
}

ScopedEnvironmentVariable::ScopedEnvironmentVariable(std::wstring name, const std::wstring& value)
    : name_(std::move(name)) {
  std::wstring old(32768, L'\0');
  const DWORD n = GetEnvironmentVariableW(name_.c_str(), old.data(), static_cast<DWORD>(old.size()));
  if (n > 0 && n < old.size()) previous_ = old.substr(0, n);
  SetEnvironmentVariableW(name_.c_str(), value.c_str());
}

ScopedEnvironmentVariable::~ScopedEnvironmentVariable() {
  SetEnvironmentVariableW(name_.c_str(), previous_ ? previous_->c_str() : nullptr);
}

ScopedRegistryTree::ScopedRegistryTree(HKEY root, std::wstring path)
    : root_(root), path_(std::move(path)) {}

ScopedRegistryTree::~ScopedRegistryTree() {
  RegDeleteTreeW(root_, path_.c_str());
  RegDeleteKeyW(root_, path_.c_str());
}

std::optional<std::wstring> RawRegistryString(HKEY root, const std::wstring& path,
                                              const std::wstring& name) {
  DWORD bytes = 0;
  if (RegGetValueW(root, path.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, nullptr, &bytes) !=
      ERROR_SUCCESS)
    return std::nullopt;
  std::wstring text(bytes / sizeof(wchar_t) + 1, L'\0');
  bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
  if (RegGetValueW(root, path.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, text.data(), &bytes) !=
      ERROR_SUCCESS)
    return std::nullopt;
  text.resize(wcsnlen(text.c_str(), text.size()));
  return text;
}

std::string UniqueName(const std::string& stem) {
  return stem + "-" + std::to_string(GetCurrentProcessId());
}

namespace {

// The clipboard opened by this thread; another program may hold it for a moment.
class OpenedClipboard {
 public:
  OpenedClipboard() {
    for (int attempt = 0; attempt < 500 && !open_; ++attempt) {
      open_ = OpenClipboard(nullptr) != FALSE;
      if (!open_) Sleep(10);
    }
  }
  ~OpenedClipboard() {
    if (open_) CloseClipboard();
  }
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;
  bool open() const { return open_; }

 private:
  bool open_ = false;
};

}  // namespace

std::optional<std::string> ReadClipboardText() {
  const OpenedClipboard clipboard;
  if (!clipboard.open()) return std::nullopt;
  const HANDLE data = GetClipboardData(CF_UNICODETEXT);
  if (data == nullptr) return std::nullopt;
  const auto* text = static_cast<const wchar_t*>(GlobalLock(data));
  if (text == nullptr) return std::nullopt;
  const std::wstring copy(text, wcsnlen(text, GlobalSize(data) / sizeof(wchar_t)));
  GlobalUnlock(data);
  return Narrow(copy);
}

bool WriteClipboardText(const std::string& text) {
  const std::wstring wide = Wide(text);
  const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
  UniqueHGlobal memory(GlobalAlloc(GMEM_MOVEABLE, bytes));
  if (!memory) return false;
  void* target = GlobalLock(memory.get());
  if (target == nullptr) return false;
  std::memcpy(target, wide.c_str(), bytes);
  GlobalUnlock(memory.get());
  const OpenedClipboard clipboard;
  if (!clipboard.open() || !EmptyClipboard()) return false;
  if (SetClipboardData(CF_UNICODETEXT, memory.get()) == nullptr) return false;
  memory.release();
  return true;
}

}  // namespace vexmira::test
