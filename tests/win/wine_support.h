#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "platform/win32/unique_handle.h"

namespace vexmira::test {

// A path of the build machine as the Wine program sees it: Z: plus the path
// with / turned into \.
std::wstring WindowsPathOf(const std::string& unix_path);

// Full Windows path of a helper program built into VEXMIRA_TOOLS_DIR.
std::wstring ToolPath(const std::wstring& exe_name);

// A fresh folder under %TEMP%; its files and the folder go away with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::wstring& path() const { return path_; }
  std::wstring File(const std::wstring& name) const { return path_ + L"\\" + name; }

 private:
  std::wstring path_;
};

// A helper process started by the test. One still running when the object goes
// away is ended, so no test leaves processes behind.
class ChildProcess {
 public:
  // Starts `exe` with the command line "exe" args; check started().
  ChildProcess(const std::wstring& exe, const std::wstring& args = L"");
  ~ChildProcess();
  ChildProcess(ChildProcess&&) = default;
  ChildProcess& operator=(ChildProcess&&) = default;

  bool started() const { return static_cast<bool>(process_); }
  DWORD pid() const { return pid_; }
  HANDLE handle() const { return process_.get(); }
  bool running() const;
  // Waits up to `deadline_ms` for the process to end; true when it has.
  bool WaitForExit(DWORD deadline_ms) const;
  std::optional<DWORD> exit_code() const;

 private:
  win32::UniqueKernelHandle process_;
  DWORD pid_ = 0;
};

// Sets an environment variable of this process (and so of the programs it
// starts) and restores the earlier state on destruction.
class ScopedEnvironmentVariable {
 public:
  ScopedEnvironmentVariable(std::wstring name, const std::wstring& value);
  ~ScopedEnvironmentVariable();
  ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
  ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

 private:
  std::wstring name_;
  std::optional<std::wstring> previous_;
};

// A registry key that the test creates; it and everything below it are deleted
// on destruction (also when the test fails half-way).
class ScopedRegistryTree {
 public:
  ScopedRegistryTree(HKEY root, std::wstring path);
  ~ScopedRegistryTree();
  ScopedRegistryTree(const ScopedRegistryTree&) = delete;
  ScopedRegistryTree& operator=(const ScopedRegistryTree&) = delete;

 private:
  HKEY root_;
  std::wstring path_;
};

// A REG_SZ value read by plain Win32 calls (not the code under test); nothing
// when it is missing or of another type.
std::optional<std::wstring> RawRegistryString(HKEY root, const std::wstring& path,
                                              const std::wstring& name);

// A name unique to this test process, for keys and kernel objects.
std::string UniqueName(const std::string& stem);

// The clipboard's CF_UNICODETEXT as UTF-8; nothing when there is no text or
// the clipboard stayed busy. Retries while another program holds it open.
std::optional<std::string> ReadClipboardText();
// Puts text on the clipboard by plain Win32 calls (not the code under test).
bool WriteClipboardText(const std::string& text);

}  // namespace vexmira::test
