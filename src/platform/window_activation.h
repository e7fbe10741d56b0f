#pragma once

#include "platform/types.h"

namespace vexmira {

// Window state and the foreground, for windows of any kind.
class WindowActivation {
 public:
  virtual ~WindowActivation() = default;
  // A minimized or maximized window goes back to its normal state.
  virtual void Restore(WindowId window) = 0;
  // Asks the system to make it the foreground window; the answer is not needed.
  virtual void BringToForeground(WindowId window) = 0;
};

}  // namespace vexmira
