#include "platform/win32/system_hotkeys_win32.h"

#include <windows.h>

#include "platform/win32/wide.h"

// The portable hotkey numbers are the system's.
static_assert(vexmira::hotkey_modifiers::kAlt == MOD_ALT);
static_assert(vexmira::hotkey_modifiers::kControl == MOD_CONTROL);
static_assert(vexmira::hotkey_modifiers::kNoRepeat == MOD_NOREPEAT);
static_assert(vexmira::kWmHotkey == WM_HOTKEY);

namespace vexmira::win32 {

bool Win32SystemHotkeys::Register(WindowId window, int id, std::uint32_t modifiers, std::uint16_t key) {
  return RegisterHotKey(reinterpret_cast<HWND>(window), id, modifiers, key) != FALSE;
}

bool Win32SystemHotkeys::Unregister(WindowId window, int id) {
  return UnregisterHotKey(reinterpret_cast<HWND>(window), id) != FALSE;
}

std::optional<std::uint16_t> Win32SystemHotkeys::AnsiCodeOfFirstCharacter(const std::string& utf8) {
  const std::wstring wide = Wide(utf8);
  if (wide.empty()) return std::nullopt;
  const int units = IS_HIGH_SURROGATE(wide[0]) && wide.size() > 1 ? 2 : 1;
  char bytes[8] = {};
  BOOL used_default = FALSE;
  const int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), units, bytes,
                                    sizeof bytes, nullptr, &used_default);
  // A character the code page cannot hold, or one that needs two bytes, has no key code.
  if (n != 1 || used_default) return std::nullopt;
  return static_cast<unsigned char>(bytes[0]);
}

}  // namespace vexmira::win32
