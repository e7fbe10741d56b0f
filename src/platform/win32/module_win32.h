#pragma once

#include "platform/module.h"

namespace vexmira::win32 {

class Win32Module : public Module {
 public:
  std::string ExecutablePath() override;
};

}  // namespace vexmira::win32
