#pragma once

#include <string>
#include <optional>
#include <string_view>
#include <vector>

#include "browsers/browser_family.h"
#include "texts/text_id.h"

namespace vexmira {

// The two window options of a search.
struct WindowOptions {
  bool private_window = false;
  bool new_window = false;
};

// Which options a family can honour; when one cannot, a short reason for the
// configuration window to show beside its disabled box.
struct WindowOptionSupport {
  bool private_window = false;
  bool new_window = false;
  std::optional<TextId> reason;
};

WindowOptionSupport SupportedWindowOptions(BrowserFamily family);

// The browser's argument string: the family's flags for the chosen options and
// the addresses (each already one argument, quoted as needed), separated by
// blanks. Options the family cannot honour are left out.
// - Chromium family: --incognito (Edge: --inprivate), --new-window, before the
//   addresses.
// - Opera: --private, --new-window.
// - Firefox: -private-window before every address, since an address without it
//   opens in an ordinary window; for a new window only, one -new-window before
//   the first address, and the others open as tabs beside it. Private wins
//   when both are chosen, as a private window is a new one.
// - Internet Explorer: -private; it opens a window of its own anyway.
std::string BrowserArguments(BrowserFamily family, WindowOptions options,
                             const std::vector<std::string>& addresses);

}  // namespace vexmira
