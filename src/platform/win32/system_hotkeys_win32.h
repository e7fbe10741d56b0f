#pragma once

#include "platform/system_hotkeys.h"

namespace vexmira::win32 {

class Win32SystemHotkeys : public SystemHotkeys {
 public:
  bool Register(WindowId window, int id, std::uint32_t modifiers, std::uint16_t key) override;
  bool Unregister(WindowId window, int id) override;
  std::optional<std::uint16_t> AnsiCodeOfFirstCharacter(const std::string& utf8) override;
};

}  // namespace vexmira::win32
