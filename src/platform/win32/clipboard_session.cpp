#include "platform/win32/clipboard_session.h"

namespace vexmira::win32 {
namespace {

constexpr DWORD kRetryPauseMs = 10;

}  // namespace

ClipboardSession::ClipboardSession(HWND owner, std::chrono::milliseconds patience) {
  const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(patience.count());
  for (;;) {
    open_ = OpenClipboard(owner) != FALSE;
    if (open_ || GetTickCount64() >= deadline) return;
    Sleep(kRetryPauseMs);
  }
}

ClipboardSession::~ClipboardSession() {
  if (open_) CloseClipboard();
}

}  // namespace vexmira::win32
