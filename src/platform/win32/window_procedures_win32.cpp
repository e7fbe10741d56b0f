#include "platform/win32/window_procedures_win32.h"

namespace vexmira::win32 {
namespace {
constexpr wchar_t kEntryProperty[] = L"Vexmira.MessageHandler";
}  // namespace

Win32WindowProcedures::~Win32WindowProcedures() {
  for (auto& [window, entry] : entries_) RemovePropW(window, kEntryProperty);
}

std::uintptr_t Win32WindowProcedures::Replace(WindowId window, MessageHandler handler) {
  const HWND hwnd = reinterpret_cast<HWND>(window);
  auto entry = std::make_unique<Entry>(Entry{this, std::move(handler)});
  SetPropW(hwnd, kEntryProperty, entry.get());
  entries_[hwnd] = std::move(entry);
  return static_cast<std::uintptr_t>(SetWindowLongPtrW(
      hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Win32WindowProcedures::Procedure)));
}

void Win32WindowProcedures::Restore(WindowId window, std::uintptr_t previous) {
  const HWND hwnd = reinterpret_cast<HWND>(window);
  SetWindowLongPtrW(hwnd, GWLP_WNDPROC, static_cast<LONG_PTR>(previous));
  Forget(hwnd);
}

std::intptr_t Win32WindowProcedures::CallPrevious(std::uintptr_t previous,
                                                  const WindowMessage& message) {
  return CallWindowProcW(reinterpret_cast<WNDPROC>(previous),
                         reinterpret_cast<HWND>(message.window), message.message,
                         message.wparam, message.lparam);
}

void Win32WindowProcedures::Forget(HWND window) {
  RemovePropW(window, kEntryProperty);
  entries_.erase(window);
}

LRESULT CALLBACK Win32WindowProcedures::Procedure(HWND window, UINT message, WPARAM wparam,
                                                  LPARAM lparam) {
  auto* entry = static_cast<Entry*>(GetPropW(window, kEntryProperty));
  if (entry == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  LRESULT result = 0;
  try {
    result = entry->handler(WindowMessage{reinterpret_cast<WindowId>(window), message, wparam,
                                          lparam});
  } catch (...) {
    // Nothing may unwind through the system's message dispatch.
  }
  // A window destroyed while still replaced takes its handler with it.
  if (message == WM_NCDESTROY) entry->owner->Forget(window);
  return result;
}

}  // namespace vexmira::win32
