#pragma once

namespace vexmira {

class ProgramEnd {
 public:
  virtual ~ProgramEnd() = default;
  // Ends the program at once: no unload handler runs.
  virtual void Now() = 0;
};

}  // namespace vexmira
