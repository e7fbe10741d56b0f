#pragma once

#include "platform/window_activation.h"

namespace vexmira::win32 {

class Win32WindowActivation : public WindowActivation {
 public:
  void Restore(WindowId window) override;
  void BringToForeground(WindowId window) override;
};

}  // namespace vexmira::win32
