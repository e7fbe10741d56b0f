#include "platform/win32/message_loop.h"

#include "platform/win32/forms_win32.h"

namespace vexmira::win32 {

void DispatchLoopMessage(MSG& message) {
  const HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  if (root != nullptr && IsFormWindow(root) && IsDialogMessageW(root, &message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

int RunMessageLoop() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchLoopMessage(message);
  return static_cast<int>(message.wParam);
}

}  // namespace vexmira::win32
