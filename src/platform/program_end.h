#pragma once

namespace vexmira {

// How the program ends: once back in its message loop, so that every
// destructor runs (windows, the log) and no handler loses its window.
class ProgramEnd {
 public:
  virtual ~ProgramEnd() = default;
  // Asks for the end; the message loop returns when it next waits.
  virtual void Request() = 0;
  // True once the end was asked for: a handler coming back from a modal box
  // does nothing more then.
  virtual bool requested() const = 0;
};

}  // namespace vexmira
