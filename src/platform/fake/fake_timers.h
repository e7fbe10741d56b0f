#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>

#include "platform/fake/fake_clock.h"
#include "platform/timers.h"

namespace vexmira::fake {

// Timers whose time passes only by Advance, which moves the clock along and
// runs each tick at its due time, in order.
class FakeTimers : public Timers {
 public:
  explicit FakeTimers(FakeClock& clock) : clock_(clock) {}

  std::unique_ptr<Timer> Every(std::chrono::milliseconds interval,
                               std::function<void()> tick) override {
    if (fail) return nullptr;
    const int id = next_id_++;
    // Like Windows, the fake rounds a zero interval up: it would tick forever.
    if (interval < std::chrono::milliseconds(1)) interval = std::chrono::milliseconds(1);
    running_[id] = {interval, clock_.now + interval,
                    std::make_shared<const std::function<void()>>(std::move(tick))};
    return std::make_unique<Running>(*this, id);
  }

  void Advance(std::chrono::milliseconds by) {
    const std::chrono::milliseconds end = clock_.now + by;
    for (;;) {
      auto next = running_.end();
      for (auto it = running_.begin(); it != running_.end(); ++it)
        if (it->second.due <= end && (next == running_.end() || it->second.due < next->second.due))
          next = it;
      if (next == running_.end()) break;
      clock_.now = next->second.due;
      next->second.due += next->second.interval;
      const auto tick = next->second.tick;  // the tick may stop its own timer
      (*tick)();
    }
    clock_.now = end;
  }

  std::size_t running() const { return running_.size(); }
  bool fail = false;  // the system gives no timer

 private:
  struct Entry {
    std::chrono::milliseconds interval;
    std::chrono::milliseconds due;
    std::shared_ptr<const std::function<void()>> tick;
  };
  class Running : public Timer {
   public:
    Running(FakeTimers& timers, int id) : timers_(timers), id_(id) {}
    ~Running() override { timers_.running_.erase(id_); }

   private:
    FakeTimers& timers_;
    int id_;
  };

  FakeClock& clock_;
  std::map<int, Entry> running_;
  int next_id_ = 1;
};

}  // namespace vexmira::fake
