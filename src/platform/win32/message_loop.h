#pragma once

#include <windows.h>

namespace vexmira::win32 {

// Runs the thread's message loop until WM_QUIT; answers the quit code.
// Keyboard messages for form windows go through IsDialogMessageW first, so
// Tab, Shift+Tab, arrows, mnemonics, Enter (default button) and Esc (cancel
// button) work as in dialogs; a label's letter, before that, gives the focus
// to the control the label names.
int RunMessageLoop();

// Handles one message as the loop does.
void DispatchLoopMessage(MSG& message);

}  // namespace vexmira::win32
