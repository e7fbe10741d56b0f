#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"

namespace vexmira {

struct MenuEntry {
  int id = 0;  // non-zero
  std::string text;
  bool operator==(const MenuEntry&) const = default;
};

class PopupMenus {
 public:
  virtual ~PopupMenus() = default;
  // Pops the entries up at the mouse position for the owner window, waits for
  // the choice and answers its id; nothing when the menu was dismissed.
  virtual std::optional<int> Track(WindowId owner, const std::vector<MenuEntry>& entries) = 0;
};

}  // namespace vexmira
