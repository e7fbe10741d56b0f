#pragma once

#include <map>
#include <vector>

#include "platform/window_procedure.h"

namespace vexmira::fake {

// Windows whose procedure may be replaced. A window that was never replaced
// has the "original" procedure, numbered by its window id.
class FakeWindowProcedures : public WindowProcedures {
 public:
  std::uintptr_t Replace(WindowId window, MessageHandler handler) override;
  void Restore(WindowId window, std::uintptr_t previous) override;
  std::intptr_t CallPrevious(std::uintptr_t previous, const WindowMessage& message) override;

  // Delivers a message as the system would: to the current procedure.
  std::intptr_t Send(const WindowMessage& message);
  bool IsReplaced(WindowId window) const;

  // What the original procedures received, and what they answer.
  std::vector<WindowMessage> passed_on;
  std::intptr_t original_result = 77;

 private:
  std::map<WindowId, MessageHandler> replaced_;
};

}  // namespace vexmira::fake
