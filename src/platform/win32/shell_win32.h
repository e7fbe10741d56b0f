#pragma once

#include "platform/shell.h"

namespace vexmira::win32 {

class Win32Shell : public Shell {
 public:
  bool Execute(const ShellRequest& request) override;
};

}  // namespace vexmira::win32
