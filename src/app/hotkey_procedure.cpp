#include "app/hotkey_procedure.h"

namespace vexmira {

std::intptr_t HotkeyWndProc(const WindowMessage& message, HotkeyActions& actions,
                            WindowProcedures& procedures, std::uintptr_t previous) {
  if (message.message != kWmHotkey) return procedures.CallPrevious(previous, message);
  switch (message.wparam) {
    case 1: actions.ShowSearchWindow(); break;
    case 2: actions.RunCompanionProgram(); break;
    case 3: actions.EndProgram(); break;
    default: break;
  }
  return 0;
}

}  // namespace vexmira
