#pragma once

#include "platform/fake/event_log.h"
#include "platform/program_end.h"

namespace vexmira::fake {

class FakeProgramEnd : public ProgramEnd {
 public:
  explicit FakeProgramEnd(EventLog* log = nullptr) : log_(log) {}

  void Request() override {
    ++ended;
    if (log_ != nullptr) log_->Add("end");
  }
  bool requested() const override { return ended > 0; }
  int ended = 0;

 private:
  EventLog* log_;
};

}  // namespace vexmira::fake
