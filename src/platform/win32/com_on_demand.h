#pragma once

#include <optional>

#include "platform/win32/com_init.h"

namespace vexmira::win32 {

// COM for the UI thread, initialised the first time a call needs it: starting
// COM costs about 20 ms of the program's start under Wine, and only some shell
// starts need it. Live for the whole run once started.
class ComOnDemand {
 public:
  // True when COM is usable on this thread (initialised now or earlier).
  bool Ensure() {
    if (!com_) com_.emplace();
    return com_->ok();
  }

 private:
  std::optional<ComInit> com_;
};

}  // namespace vexmira::win32
