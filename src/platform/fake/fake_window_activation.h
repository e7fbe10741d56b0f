#pragma once

#include <string>

#include "platform/fake/event_log.h"
#include "platform/window_activation.h"

namespace vexmira::fake {

// Records the requests in the event log as "restore <id>" and "foreground <id>".
class FakeWindowActivation : public WindowActivation {
 public:
  explicit FakeWindowActivation(EventLog& log) : log_(log) {}

  void Restore(WindowId window) override { log_.Add("restore " + std::to_string(window)); }
  void BringToForeground(WindowId window) override {
    foreground = window;
    log_.Add("foreground " + std::to_string(window));
  }

  WindowId foreground = 0;

 private:
  EventLog& log_;
};

}  // namespace vexmira::fake
