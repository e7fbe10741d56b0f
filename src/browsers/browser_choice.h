#pragma once

#include "browsers/browser_window_options.h"
#include "settings/settings_store.h"

namespace vexmira {

// The browser settings of section "default" beyond the stored path.
struct BrowserChoice {
  bool follow_default = false;
  WindowOptions options;
};

// Each flag is on when its stored text reads as the number 1; off when missing.
BrowserChoice ReadBrowserChoice(const SettingsStore& store);

}  // namespace vexmira
