#pragma once

#include "platform/program_end.h"

namespace vexmira::fake {

class FakeProgramEnd : public ProgramEnd {
 public:
  void Now() override { ++ended; }
  int ended = 0;
};

}  // namespace vexmira::fake
