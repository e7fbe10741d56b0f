#pragma once

#include <windows.h>

#include "platform/form_declaration.h"
#include "platform/types.h"

namespace vexmira::test {

// The window of a form's control, by its index in FormSpec::controls; nullptr
// for a line, when the form has no window, or before its window is first shown
// (a window makes its controls when it is first shown).
HWND ControlWindow(WindowId form, ControlId control);

// Handles the messages already queued for this thread as the program's loop
// does, then returns (WM_QUIT is put back for the loop that owns it).
void DispatchPendingMessages();

}  // namespace vexmira::test
