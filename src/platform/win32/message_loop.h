#pragma once

namespace vexmira::win32 {

// Runs the thread's message loop until WM_QUIT; answers the quit code.
// Keyboard messages for form windows go through IsDialogMessageW first, so
// Tab, Shift+Tab, arrows, mnemonics, Enter (default button) and Esc (cancel
// button) work as in dialogs.
int RunMessageLoop();

// Handles the messages already queued for this thread the same way, then
// returns (WM_QUIT is put back for the loop that owns it).
void DispatchPendingMessages();

}  // namespace vexmira::win32
