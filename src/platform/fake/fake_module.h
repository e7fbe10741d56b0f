#pragma once

#include <string>

#include "platform/module.h"

namespace vexmira::fake {

class FakeModule : public Module {
 public:
  explicit FakeModule(std::string path = "C:\\Program Files\\Vexmira\\vexmira.exe")
      : path(std::move(path)) {}
  std::string ExecutablePath() override { return path; }
  std::string path;
};

}  // namespace vexmira::fake
