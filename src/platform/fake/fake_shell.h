#pragma once

#include <vector>

#include "platform/fake/event_log.h"
#include "platform/shell.h"

namespace vexmira::fake {

class FakeShell : public Shell {
 public:
  explicit FakeShell(EventLog* log = nullptr) : log_(log) {}

  bool Execute(const ShellRequest& request) override {
    requests.push_back(request);
    if (log_ != nullptr) log_->Add("shell " + request.file);
    return succeed;
  }

  std::vector<ShellRequest> requests;
  bool succeed = true;

 private:
  EventLog* log_;
};

}  // namespace vexmira::fake
