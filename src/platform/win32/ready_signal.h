#pragma once

namespace vexmira::win32 {

// Sets the named event given in VEXMIRA_READY_EVENT, if any, so that a
// benchmark can time the start-up; with the variable unset it does nothing.
void SignalReadyIfAsked();

}  // namespace vexmira::win32
