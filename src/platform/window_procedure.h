#pragma once

#include <cstdint>
#include <functional>

#include "platform/types.h"

namespace vexmira {

struct WindowMessage {
  WindowId window = 0;
  std::uint32_t message = 0;
  std::uintptr_t wparam = 0;
  std::intptr_t lparam = 0;
};

inline constexpr std::uint32_t kWmHotkey = 0x0312;

using MessageHandler = std::function<std::intptr_t(const WindowMessage&)>;

// Replacing a window's message procedure and passing messages on to the one it had.
class WindowProcedures {
 public:
  virtual ~WindowProcedures() = default;
  // Every later message of the window goes to handler; answers the previous
  // procedure, to pass messages on to and to restore.
  virtual std::uintptr_t Replace(WindowId window, MessageHandler handler) = 0;
  virtual void Restore(WindowId window, std::uintptr_t previous) = 0;
  virtual std::intptr_t CallPrevious(std::uintptr_t previous, const WindowMessage& message) = 0;
};

}  // namespace vexmira
