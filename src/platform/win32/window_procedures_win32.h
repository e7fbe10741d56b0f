#pragma once

#include <windows.h>

#include <map>
#include <memory>

#include "platform/window_procedure.h"

namespace vexmira::win32 {

// Replaces window procedures with SetWindowLongPtrW. The handler lives here and
// is found by the replacement procedure through a window property.
class Win32WindowProcedures : public WindowProcedures {
 public:
  Win32WindowProcedures() = default;
  Win32WindowProcedures(const Win32WindowProcedures&) = delete;
  Win32WindowProcedures& operator=(const Win32WindowProcedures&) = delete;
  ~Win32WindowProcedures() override;

  std::uintptr_t Replace(WindowId window, MessageHandler handler) override;
  void Restore(WindowId window, std::uintptr_t previous) override;
  std::intptr_t CallPrevious(std::uintptr_t previous, const WindowMessage& message) override;

 private:
  struct Entry {
    Win32WindowProcedures* owner;
    MessageHandler handler;
  };
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void Forget(HWND window);

  std::map<HWND, std::unique_ptr<Entry>> entries_;
};

}  // namespace vexmira::win32
