#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"

namespace vexmira {

struct MenuEntry {
  int id = 0;  // non-zero, except for a separator
  std::string text;
  bool separator = false;  // a line between groups of entries; never chosen
  bool operator==(const MenuEntry&) const = default;
};

inline MenuEntry MenuSeparator() { return {0, "", true}; }

class PopupMenus {
 public:
  virtual ~PopupMenus() = default;
  // Pops the entries up at the mouse position for the owner window, waits for
  // the choice and answers its id; nothing when the menu was dismissed.
  virtual std::optional<int> Track(WindowId owner, const std::vector<MenuEntry>& entries) = 0;
};

}  // namespace vexmira
