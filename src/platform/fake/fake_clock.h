#pragma once

#include <chrono>

#include "platform/clock.h"

namespace vexmira::fake {

// Time that passes only when a test moves it (FakeTimers::Advance does).
class FakeClock : public Clock {
 public:
  std::chrono::milliseconds Now() override { return now; }

  std::chrono::milliseconds now{1000};
};

}  // namespace vexmira::fake
