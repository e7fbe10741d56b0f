#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/types.h"

namespace vexmira {

// Modifier bits of a system-wide hotkey, with the platform's numbers.
namespace hotkey_modifiers {
inline constexpr std::uint32_t kAlt = 1;
inline constexpr std::uint32_t kControl = 2;
// Not a key: a held combination reports once, not again with every key repeat.
inline constexpr std::uint32_t kNoRepeat = 0x4000;
}  // namespace hotkey_modifiers

// The message a registered hotkey sends its window; wParam holds the hotkey's id.
inline constexpr std::uint32_t kWmHotkey = 0x0312;

class SystemHotkeys {
 public:
  virtual ~SystemHotkeys() = default;
  virtual bool Register(WindowId window, int id, std::uint32_t modifiers, std::uint16_t key) = 0;
  virtual bool Unregister(WindowId window, int id) = 0;
  // The code of the text's first character in the system's ANSI code page,
  // which is the virtual-key code the hotkey uses; nothing when the text is
  // empty or the character has no ANSI code.
  virtual std::optional<std::uint16_t> AnsiCodeOfFirstCharacter(const std::string& utf8) = 0;
};

}  // namespace vexmira
