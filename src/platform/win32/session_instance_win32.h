#pragma once

#include <windows.h>

#include <deque>
#include <optional>
#include <string>

#include "platform/report.h"
#include "platform/session_instance.h"
#include "platform/win32/unique_handle.h"

namespace vexmira::win32 {

// The running copy holds a named mutex of the session and user; later starts
// find the program's window by class and title and hand it their command with
// WM_COPYDATA. The program's window is made with window_class() and
// window_title() and lets Message() see its messages first. `name` keeps tests
// apart from a real copy of the program.
class Win32SessionInstance : public SessionInstance {
 public:
  // A copy makes its window once it has started, which on a busy machine takes
  // seconds: a later start looks for the window for up to `look_for_ms`.
  static constexpr DWORD kLookForStartingCopyMs = 10000;

  explicit Win32SessionInstance(Reports& reports, const std::wstring& name = L"Vexmira",
                                DWORD look_for_ms = kLookForStartingCopyMs);
  Win32SessionInstance(const Win32SessionInstance&) = delete;
  Win32SessionInstance& operator=(const Win32SessionInstance&) = delete;
  // Gives the claim back; call from the thread that made it.
  ~Win32SessionInstance() override;

  bool Claim() override;
  bool Hand(const std::string& command) override;
  bool WaitForEnd(int milliseconds) override;
  void Receive(Receiver receiver) override { receiver_ = std::move(receiver); }

  const std::wstring& window_class() const { return class_name_; }
  const std::wstring& window_title() const { return window_title_; }
  // A message of the program's window: a handed command is taken and
  // answered here, and reaches the receiver later from the loop.
  std::optional<LRESULT> Message(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

 private:
  void RunWaiting();

  Reports& reports_;
  DWORD look_for_ms_;
  std::wstring mutex_name_;
  std::wstring class_name_;
  std::wstring window_title_;
  UniqueKernelHandle mutex_;
  bool owned_ = false;
  Receiver receiver_;
  // Commands taken from senders, run after each sender has had its answer.
  std::deque<std::string> waiting_;
};

}  // namespace vexmira::win32
