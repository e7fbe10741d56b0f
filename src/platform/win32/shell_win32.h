#pragma once

#include "platform/shell.h"
#include "platform/win32/com_on_demand.h"

namespace vexmira::win32 {

class Win32Shell : public Shell {
 public:
  // Shell handlers may be COM objects: with `com`, COM is started before the
  // first file that is not a program is opened; without, the caller has started it.
  explicit Win32Shell(ComOnDemand* com = nullptr) : com_(com) {}
  bool Execute(const ShellRequest& request) override;

 private:
  ComOnDemand* com_;
};

}  // namespace vexmira::win32
