#pragma once

#include <string>

#include "platform/shell.h"
#include "platform/types.h"

namespace vexmira {

inline constexpr char kProductHost[] = "www.vexmira.com";

enum class WebLink { Home, Support, Recommendation, Donation };

struct WebLinkTarget {
  const char* address;
  const char* parameters;
  ShowCommand show;
};

// The fixed address, parameters and show command of a link.
const WebLinkTarget& WebLinkTargetOf(WebLink link);

// Hands the link to the shell with the operation "OPEN" and an empty directory.
// The shell's answer is not looked at: a link that cannot open changes nothing.
void OpenWebLink(Shell& shell, WebLink link, WindowId owner);

}  // namespace vexmira
