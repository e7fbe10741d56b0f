#pragma once

#include "browsers/browser_window_options.h"
#include "browsers/detected_browser.h"
#include "settings/settings_store.h"

namespace vexmira {

// The browser settings of section "default" beyond the stored path.
struct BrowserChoice {
  bool follow_default = false;
  WindowOptions options;
};

// Each flag is on when its stored text reads as the number 1; off when missing.
BrowserChoice ReadBrowserChoice(const SettingsStore& store);

// Stores the three flags as "1" or "0". True when all were written.
bool SaveBrowserChoice(SettingsStore& store, const BrowserChoice& choice);

// Stores a list entry as the chosen browser: the default browser's entry turns
// following the default on, any other turns it off. Either way its path and
// image name are stored too, so the settings stay usable without following.
// True when every value was written.
bool SaveChosenBrowser(SettingsStore& store, const DetectedBrowser& browser);

}  // namespace vexmira
