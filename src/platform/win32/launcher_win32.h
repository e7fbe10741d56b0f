#pragma once

#include "platform/launcher.h"

namespace vexmira::win32 {

class Win32Launcher : public Launcher {
 public:
  bool Start(const std::string& command_line, ShowCommand show) override;
  bool FileExists(const std::string& path) override;
};

}  // namespace vexmira::win32
