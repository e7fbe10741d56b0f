#pragma once

#include <string>

#include "platform/types.h"

namespace vexmira {

// Starting a program from a command line, and testing for a file.
class Launcher {
 public:
  virtual ~Launcher() = default;
  // Starts the command line as given (no quotes added) with the show state;
  // true when the program was started. Nothing waits for it.
  virtual bool Start(const std::string& command_line, ShowCommand show) = 0;
  // True when a file (not a folder) exists at the path.
  virtual bool FileExists(const std::string& path) = 0;
};

}  // namespace vexmira
