#include "win/form_windows.h"

#include "platform/win32/form_controls.h"
#include "platform/win32/message_loop.h"

namespace vexmira::test {

HWND ControlWindow(WindowId form, ControlId control) {
  if (form == 0) return nullptr;
  return GetDlgItem(reinterpret_cast<HWND>(form), win32::kFirstControlId + control.index);
}

void DispatchPendingMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    win32::DispatchLoopMessage(message);
  }
}

}  // namespace vexmira::test
