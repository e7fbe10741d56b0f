#include "platform/win32/message_loop.h"

#include "platform/win32/form_window_win32.h"
#include "platform/win32/forms_win32.h"

namespace vexmira::win32 {

void DispatchLoopMessage(MSG& message) {
  const HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  // A label's letter first: dialog navigation would send it to the wrong control.
  if (root != nullptr && IsFormWindow(root) &&
      (Win32FormWindow::TakeLabelMnemonic(root, message) || IsDialogMessageW(root, &message)))
    return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

int RunMessageLoop() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchLoopMessage(message);
  return static_cast<int>(message.wParam);
}

}  // namespace vexmira::win32
