#pragma once

#include <windows.h>

#include "platform/program_end.h"

namespace vexmira::win32 {

class Win32ProgramEnd : public ProgramEnd {
 public:
  [[noreturn]] void Now() override { ExitProcess(0); }
};

}  // namespace vexmira::win32
