#pragma once

#include <chrono>

namespace vexmira {

// The time, for deadlines; waits go through Timers, never by blocking the thread.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::chrono::milliseconds Now() = 0;
};

}  // namespace vexmira
