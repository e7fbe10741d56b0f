#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace vexmira {

// A running timer; destroying it stops it, also from inside its own tick.
class Timer {
 public:
  virtual ~Timer() = default;
};

// Calls on the program's own thread, made by its message loop: a wait that
// must not keep the program from answering its messages.
class Timers {
 public:
  virtual ~Timers() = default;
  // Calls `tick` every `interval` (the first time one interval from now) until
  // the timer is destroyed. A system may round a short interval up (Windows
  // to 10 ms or more) and drops ticks the loop was too busy to take.
  virtual std::unique_ptr<Timer> Every(std::chrono::milliseconds interval,
                                       std::function<void()> tick) = 0;
};

}  // namespace vexmira
