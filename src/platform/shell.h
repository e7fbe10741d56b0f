#pragma once

#include <optional>
#include <string>

#include "platform/types.h"

namespace vexmira {

// The arguments of one ShellExecute call. An absent optional is a null pointer,
// which the shell treats differently from an empty string.
struct ShellRequest {
  WindowId owner = 0;
  std::optional<std::string> operation;
  std::string file;
  std::optional<std::string> parameters;
  std::optional<std::string> directory;
  ShowCommand show = ShowCommand::ShowNormal;

  bool operator==(const ShellRequest&) const = default;
};

class Shell {
 public:
  virtual ~Shell() = default;
  // Asks the shell to open a file; true when the shell reports success.
  virtual bool Execute(const ShellRequest& request) = 0;
};

}  // namespace vexmira
