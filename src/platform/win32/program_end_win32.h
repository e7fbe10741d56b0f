#pragma once

#include <windows.h>

#include "platform/program_end.h"

namespace vexmira::win32 {

// WM_QUIT ends the loop; a modal box that meets it closes and posts it again.
class Win32ProgramEnd : public ProgramEnd {
 public:
  void Request() override {
    if (requested_) return;
    requested_ = true;
    PostQuitMessage(0);
  }
  bool requested() const override { return requested_; }

 private:
  bool requested_ = false;
};

}  // namespace vexmira::win32
