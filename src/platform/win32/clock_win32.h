#pragma once

#include "platform/clock.h"

namespace vexmira::win32 {

class Win32Clock : public Clock {
 public:
  std::chrono::milliseconds Now() override;
};

}  // namespace vexmira::win32
