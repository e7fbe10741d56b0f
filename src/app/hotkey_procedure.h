#pragma once

#include <cstdint>

#include "platform/window_procedure.h"

namespace vexmira {

// What the three hotkeys do.
class HotkeyActions {
 public:
  virtual ~HotkeyActions() = default;
  virtual void ShowSearchWindow() = 0;       // id 1
  virtual void RunCompanionProgram() = 0;    // id 2
  virtual void EndProgram() = 0;             // id 3
};

// The start-up window's replacement procedure: WM_HOTKEY is acted on and never
// passed on (answer 0); every other message goes to the previous procedure.
std::intptr_t HotkeyWndProc(const WindowMessage& message, HotkeyActions& actions,
                            WindowProcedures& procedures, std::uintptr_t previous);

}  // namespace vexmira
